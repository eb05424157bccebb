/*
 * Builds each tween from a getter, a setter, an end value and a duration. The two scroll tweens
 * capture a Ref and pass the view as the tween's key, while the degree tween captures a plain
 * pointer and passes no key. A null target gives an empty tween handle.
 */
#include "framework/ui/TweenExtend.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/TransformHandler.h"

namespace Halvern {

Engine::Tween TweenExtend::DoScrollHorizontal(Engine::ScrollRect* target, float endValue, float duration) {
    if (!target) return {};
    Engine::Ref<Engine::ScrollRect> ref(target);
    return Engine::Tweens::To([ref] { return ref ? ref->GetHorizontalNormalizedPosition() : 0.f; },
                              [ref](float v) {
                                  // The view can go away while the tween still exists, so the Ref
                                  // is tested at every step before the write.
                                  if (Engine::ScrollRect* s = ref.Get()) s->SetHorizontalNormalizedPosition(v);
                              },
                              endValue, duration, target);
}

Engine::Tween TweenExtend::DoScrollVertical(Engine::ScrollRect* target, float endValue, float duration) {
    if (!target) return {};
    Engine::Ref<Engine::ScrollRect> ref(target);
    return Engine::Tweens::To([ref] { return ref ? ref->GetVerticalNormalizedPosition() : 0.f; },
                              [ref](float v) {
                                  if (Engine::ScrollRect* s = ref.Get()) s->SetVerticalNormalizedPosition(v);
                              },
                              endValue, duration, target);
}

Engine::Tween TweenExtend::DoCustomRotate(TransformHandler* target, float endValue, float duration) {
    if (!target) return {};
    // With no key and no Ref, nothing here notices that the handler is gone, and both lambdas
    // would then use a dangling pointer.
    return Engine::Tweens::To([target] { return target->degreeValue(); },
                              [target](float v) { target->SetDegreeValue(v); }, endValue, duration);
}

}  // namespace Halvern
