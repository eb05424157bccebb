#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/core/Run.h"

#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {

// Small tween recipes for UI pieces. Every tween is keyed to the object it writes,
// so a destroyed label or image drops it untouched. Main thread only.
class TweenHelper {
public:
    // Typewriter: the label shows 0..n characters over length x speed seconds; an
    // empty handle without label or text.
    static Engine::Tween DoText(Engine::Text* label, const std::string& context, float speed);
    // An empty tween of that duration, to hang callbacks on.
    static Engine::Tween DoDelay(float duration);
    // Pop in, hold 2 s, shrink out, then callback(bWin); empty without image.
    static Engine::Sequence DoSpriteScale(Engine::Image* image, Run<bool> callback, bool bWin);
    // Pulse to dstValue and back, `loop` times (-1 for ever).
    static Engine::Sequence DoScale(Engine::Transform* target, float dstValue, float duration, int loop = -1);
};

}  // namespace Halvern
