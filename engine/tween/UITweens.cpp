/*
 * Ties UI components to the tween package. Each function hands PropertyTween::Start the component,
 * a name for the warning, a getter and a setter, then the end and duration. The lambdas capture
 * nothing and get the component as an argument. Tweens of part of a value read the rest afresh at
 * each write, so tweens of different parts can run together.
 */
#include "engine/tween/UITweens.h"

#include "engine/tween/PropertyTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine {

Tween UITweens::Color(Graphic* target, Engine::Color end, float duration) {
    // Inside this class plain Color names the function, so the type has to be written
    // Engine::Color.
    return PropertyTween::Start<Engine::Color>(
        target, "UITweens::Color", [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Engine::Color c) { g.SetColor(c); }, end, duration);
}

Tween UITweens::Fade(Graphic* target, float endAlpha, float duration) {
    return PropertyTween::Start<float>(
        target, "UITweens::Fade", [](const Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) {
            // The colour is read again at each step, so red, green and blue changed by others
            // meanwhile are kept. Fading (1, 0.5, 0, 1) to 0 gives (1, 0.5, 0, 0.5) halfway. A
            // Color tween on the same graphic writes alpha as well, so the two would compete.
            Engine::Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

Tween UITweens::Fade(CanvasGroup* target, float endAlpha, float duration) {
    // Changes the group's alpha only; whether it takes touches is left to the caller, as
    // UIAnimatedElement does. The pointer's type picks the overload, so a bare nullptr would be
    // ambiguous.
    return PropertyTween::Start<float>(
        target, "UITweens::Fade", [](const CanvasGroup& g) { return g.GetAlpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
        endAlpha, duration);
}

Tween UITweens::FillAmount(Image* target, float end, float duration) {
    // Nothing here limits the value: an ease that overshoots, such as kOutBack, can pass the end
    // before settling on it.
    return PropertyTween::Start<float>(
        target, "UITweens::FillAmount", [](const Image& i) { return i.GetFillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}

Tween UITweens::Value(Slider* target, float end, float duration) {
    return PropertyTween::Start<float>(
        target, "UITweens::Value", [](const Slider& s) { return s.GetValue(); }, [](Slider& s, float v) { s.SetValue(v); }, end,
        duration);
}

Tween UITweens::NormalizedPosition(ScrollRect* target, Vector2 end, float duration) {
    // Moves both axes with one ease and one duration. Use the two single-axis tweens below when
    // the axes need their own timing.
    return PropertyTween::Start<Vector2>(
        target, "UITweens::NormalizedPosition", [](const ScrollRect& s) { return s.GetNormalizedPosition(); },
        [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, end, duration);
}

Tween UITweens::HorizontalNormalizedPosition(ScrollRect* target, float end, float duration) {
    return PropertyTween::Start<float>(
        target, "UITweens::HorizontalNormalizedPosition", [](const ScrollRect& s) { return s.GetHorizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, end, duration);
}

Tween UITweens::VerticalNormalizedPosition(ScrollRect* target, float end, float duration) {
    return PropertyTween::Start<float>(
        target, "UITweens::VerticalNormalizedPosition", [](const ScrollRect& s) { return s.GetVerticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, duration);
}

Tween UITweens::AnchorPosition(RectTransform* target, Vector2 end, float duration) {
    // Writes both coordinates at each step, so it would overwrite an AnchorPositionX or
    // AnchorPositionY tween running on the same rectangle.
    return PropertyTween::Start<Vector2>(
        target, "UITweens::AnchorPosition", [](const RectTransform& r) { return r.GetAnchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tween UITweens::AnchorPositionX(RectTransform* target, float endX, float duration) {
    // Only x is tweened; y is whatever the rectangle has at that step. From (10, 40) to x 110,
    // halfway writes (60, 40), or (60, 70) if something else has moved y to 70.
    return PropertyTween::Start<float>(
        target, "UITweens::AnchorPositionX", [](const RectTransform& r) { return r.GetAnchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.GetAnchoredPosition().y}); }, endX, duration);
}

Tween UITweens::AnchorPositionY(RectTransform* target, float endY, float duration) {
    // The mirror of AnchorPositionX: x is read back at each step, so the two can run side by side
    // with different eases.
    return PropertyTween::Start<float>(
        target, "UITweens::AnchorPositionY", [](const RectTransform& r) { return r.GetAnchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition({r.GetAnchoredPosition().x, y}); }, endY, duration);
}

Tween UITweens::SizeDelta(RectTransform* target, Vector2 end, float duration) {
    // Both dimensions are written. To change the width alone, pass the present height as the end's
    // y; that height is fixed at the call and does not follow later changes.
    return PropertyTween::Start<Vector2>(
        target, "UITweens::SizeDelta", [](const RectTransform& r) { return r.GetSizeDelta(); },
        [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); }, end, duration);
}

}  // namespace Engine
