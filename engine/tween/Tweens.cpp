/*
 * Builds tweens over a getter and a setter and forwards control calls to the one TweenManager. The
 * To overloads meet in Start, which makes a ValueTween core and gives it to the manager; the
 * caller gets back a Tween handle made from the id, not the core itself. Delay builds its core
 * directly, and DelayedCall is a Delay with settings chained on.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <memory>

namespace Engine {
namespace {

template <class T>
Tween Start(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, const Object* target) {
    // An empty std::function throws when called, and the first call would come only once the tween
    // runs, far from the caller at fault. So it ends here, with a warning and a default handle.
    if (!getter || !setter) {
        TweenManager::Get().Warn("Tweens::To: a getter and a setter are needed");
        return Tween{};
    }
    // The getter is not read here: the core reads its start when it starts, so a value changed
    // during a delay still counts.
    auto core = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    if (target) core->SetTarget(target);
    return Tween(TweenManager::Get().Adopt(std::move(core)));
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 const Object* target) {
    return Start<float>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                 const Object* target) {
    // Steps round half away from zero: from 10 to 13 at progress 0.5 the offset 1.5 becomes 2, so
    // the setter gets 12.
    return Start<int>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
                 const Object* target) {
    return Start<Vector2>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
                 const Object* target) {
    return Start<Vector3>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration,
                 const Object* target) {
    return Start<Vector4>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                 const Object* target) {
    return Start<Color>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::Delay(float duration) {
    // The 0 to 1 range is a dummy: the setter drops it, and only the elapsed time and the
    // callbacks matter.
    auto core = std::make_unique<ValueTween<float>>([] { return 0.f; }, [](float) {}, 1.f, duration);
    return Tween(TweenManager::Get().Adopt(std::move(core)));
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool isRealTime) {
    // The whole wait is in the delay; the tween itself lasts 0 seconds, so its completion is the
    // call. It has no target, so a caller whose callback needs an object must add SetTarget.
    return Delay(0.f).SetDelay(delay).SetUpdate(isRealTime).OnComplete(std::move(callback));
}

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Get().Kill(target, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return TweenManager::Get().Kill(id, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
int Tweens::Complete(const Object* target) { return TweenManager::Get().Complete(target); }
int Tweens::Complete(std::string_view id) { return TweenManager::Get().Complete(id); }
bool Tweens::IsTweening(const Object* target) { return TweenManager::Get().IsTweening(target); }
bool Tweens::IsTweening(std::string_view id) { return TweenManager::Get().IsTweening(id); }

}  // namespace Engine
