/*
 * Builds looping or one-shot scale sequences for a transform and keeps a table of named tweens per
 * object. Each Play method reads the local scale when called and treats it as the rest size, and
 * returns an empty sequence for a null target. The jelly wobble runs through an SCScaleWrap that
 * its tweens share, while the others tween the scale directly. A returned sequence enters the
 * table only if the caller passes it to playTweenToTarget.
 */
#include "framework/ui/BubbleAnim.h"

#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

namespace Halvern {

std::unordered_map<std::string, Engine::TweenHandleBase>& BubbleAnim::AllTweenMap() {
    static std::unordered_map<std::string, Engine::TweenHandleBase> map(50);
    return map;
}

Engine::Sequence BubbleAnim::PlayPopAction(Engine::Transform* target, float duration) {
    if (!target) return {};
    const Engine::Vector3 scale = target->GetLocalScale();
    // The two legs share the duration 60 to 40: 0.5 s means 0.3 s growing and 0.2 s returning.
    return Engine::Sequence::Create()
        .SetTarget(target)
        .Append(Engine::TransformTweens::Scale(target, scale * 1.2f, duration * 0.6f))
        .Append(Engine::TransformTweens::Scale(target, scale, duration * 0.4f));
}

BubbleAnim::SCScaleWrap::SCScaleWrap(Engine::Transform* transform)
    : m_Transfrom(transform), m_DefaultScale(transform ? transform->GetLocalScale() : Engine::Vector3{1.f, 1.f, 1.f}) {}

void BubbleAnim::SCScaleWrap::SetSchedule(float schedule) {
    m_Schedule = schedule;
    Engine::Transform* transform = m_Transfrom.Get();
    if (!transform) return;
    // With phase pi/2, amplitude 0.1 and schedule 0.5, a is 0.05, so a scale of 1 becomes 1.05
    // wide and 0.95 high. At schedule 1 the factor is 0, which brings back the default scale
    // exactly.
    const float a = std::sin(m_T.m_Value) * m_R.m_Value * (1.f - schedule);
    transform->SetLocalScale({m_DefaultScale.x + a, m_DefaultScale.y - a, m_DefaultScale.z});
}

Engine::Sequence BubbleAnim::PlayBubbleAction(Engine::Transform* target, float duration, float circle, int loop) {
    if (!target) return {};
    // Shared by the getters and setters below, whose copies keep it alive after this method
    // returns. The phase tween only stores a number; it is the schedule tween, joined to run
    // alongside, that writes the scale.
    auto wobble = std::make_shared<SCScaleWrap>(target);
    wobble->m_R.m_Value = 0.1f;
    constexpr float kPi = 3.1415927f;
    // Both tweens sit in a sequence keyed to the transform, so a destroyed target drops them untouched.
    return Engine::Sequence::Create()
        .SetTarget(target)
        .Append(Engine::Tweens::To([wobble] { return wobble->m_T.m_Value; }, [wobble](float v) { wobble->m_T.m_Value = v; },
                                   circle * kPi, duration, target))
        .Join(Engine::Tweens::To([wobble] { return wobble->schedule(); }, [wobble](float v) { wobble->SetSchedule(v); },
                                 1.f, duration, target))
        .SetLoops(loop);
}

Engine::Sequence BubbleAnim::PlayBubbleAction2(Engine::Transform* target, float duration, float delay, int loop) {
    if (!target) return {};
    const Engine::Vector3 scale = target->GetLocalScale();
    Engine::Sequence sequence = Engine::Sequence::Create().SetTarget(target);
    // The wait is part of the sequence, so it comes back with every loop. The duration is for one
    // leg: delay 1 and duration 0.5 make a cycle of 2 s.
    if (delay > 0.f) sequence.AppendInterval(delay);
    return sequence
        .Append(Engine::TransformTweens::Scale(target, scale * 1.1f, duration).SetEase(Engine::Ease::kOutElastic, 0.1f, 0.3f))
        .Append(Engine::TransformTweens::Scale(target, scale, duration).SetEase(Engine::Ease::kOutElastic, 0.1f, 0.3f))
        .SetEase(Engine::Ease::kLinear)
        .SetLoops(loop);
}

Engine::Sequence BubbleAnim::PlayBreathEffect(Engine::Transform* target, float duration, int loop) {
    if (!target) return {};
    const Engine::Vector3 scale = target->GetLocalScale();
    // Starts at the low point, where each cycle also ends, so the loop repeats without a jump. The
    // rest scale has to be read before this line. One cycle lasts 2.2 times the duration, the
    // pause at the top included.
    target->SetLocalScale(scale * 0.9f);
    return Engine::Sequence::Create()
        .SetTarget(target)
        .Append(Engine::TransformTweens::Scale(target, scale * 1.1f, duration).SetEase(Engine::Ease::kInOutSine))
        .AppendInterval(duration * 0.2f)
        .Append(Engine::TransformTweens::Scale(target, scale * 0.9f, duration).SetEase(Engine::Ease::kInOutSine))
        .SetEase(Engine::Ease::kLinear)
        .SetLoops(loop);
}

void BubbleAnim::playTweenToTarget(const Engine::Object* obj, const Engine::TweenHandleBase& tween,
                                   const std::string& name, bool complate) {
    if (!obj) return;
    const std::string key = Engine::Format("{0}-{1}", obj->GetInstanceId(), name);
    auto& map = AllTweenMap();
    // Entries outlive their tweens, hence the IsActive check before ending one. The old entry must
    // be erased, since emplace does not replace an existing key.
    if (auto it = map.find(key); it != map.end()) {
        if (it->second.IsActive()) {
            if (complate) it->second.Complete();
            else it->second.Kill();
        }
        map.erase(it);
    }
    map.emplace(key, tween);
}

}  // namespace Halvern
