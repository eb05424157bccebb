#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tweens of UI elements: graphic colours and fades (images, texts, raw images),
// canvas-group fades, fill amounts, slider values, scroll positions, and the
// anchored position and size of rectangles. Each targets its component (killed and
// found by it, stopped when it is destroyed) and reads its start when it starts. A
// missing target gives an inactive handle and a warning. Main thread only.
class UITweens {
public:
    // --- graphics
    static Tween Color(Graphic* target, Engine::Color end, float duration);
    static Tween Fade(Graphic* target, float endAlpha, float duration);  // alpha only
    static Tween Fade(CanvasGroup* target, float endAlpha, float duration);
    static Tween FillAmount(Image* target, float end, float duration);

    // --- controls
    // Listeners of the slider hear every step.
    static Tween Value(Slider* target, float end, float duration);
    static Tween NormalizedPosition(ScrollRect* target, Vector2 end, float duration);
    static Tween HorizontalNormalizedPosition(ScrollRect* target, float end, float duration);
    static Tween VerticalNormalizedPosition(ScrollRect* target, float end, float duration);

    // --- rectangles
    static Tween AnchorPosition(RectTransform* target, Vector2 end, float duration);
    static Tween AnchorPositionX(RectTransform* target, float endX, float duration);
    static Tween AnchorPositionY(RectTransform* target, float endY, float duration);
    static Tween SizeDelta(RectTransform* target, Vector2 end, float duration);
};

}  // namespace Engine
