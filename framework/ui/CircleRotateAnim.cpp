/*
 * Swings a target about its z axis with a sine whose amplitude falls steadily to nothing. A press
 * or StartAction picks the amplitude and decay for this swing, resets phase and time, and replaces
 * any running coroutine with a new Swing. Swing advances once per frame until the amplitude is
 * used up, then calls OnFinish. A swing cut short by a restart never reports its end.
 */
#include "framework/ui/CircleRotateAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/RandomHelper.h"

#include <algorithm>
#include <cmath>

namespace Halvern {

namespace {
constexpr float kDegToRad = 3.1415927f / 180.f;
}

void CircleRotateAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CircleRotateAnim>()
        .Field("m_MaxOffsetAngle", &CircleRotateAnim::m_MaxOffsetAngle)
        .Field("m_DecalFactor", &CircleRotateAnim::m_DecalFactor)
        .Field("m_RotateSpeed", &CircleRotateAnim::m_RotateSpeed)
        .Field("m_RandomDecalFactor", &CircleRotateAnim::m_RandomDecalFactor)
        .Field("m_Target", &CircleRotateAnim::m_Target);
}

void CircleRotateAnim::OnEnable() {
    if (Engine::Transform* target = m_Target.Get()) target->SetLocalRotation(Engine::Quaternion{});
}

void CircleRotateAnim::OnPointerDown(Engine::PointerEventData& /*eventData*/) { StartAction(); }

void CircleRotateAnim::StartAction() {
    if (m_RandomDecalFactor) {
        // The floor of 2 keeps the decay positive, so a randomised swing always comes to an end.
        m_CurrentDecalFactor = std::max(m_DecalFactor + static_cast<float>(RandomHelper::Range(-5, 5)), 2.f);
        m_CurrentMaxOffsetAngle = std::max(m_MaxOffsetAngle + static_cast<float>(RandomHelper::Range(-10, 10)), 5.f);
    } else {
        m_CurrentDecalFactor = m_DecalFactor;
        m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
    }
    StopAllCoroutines();
    // m_PreRotateAngle is not reset with these: the target still holds that turn, and the new
    // swing's first step, at angle 0, takes it back out.
    m_CurrentAngle = 0.f;
    m_AnimDuration = 0.f;
    StartCoroutine(Swing());
}

Engine::Coroutine CircleRotateAnim::Swing() {
    for (;;) {
        // With the defaults, 45 degrees less 10 per second reaches 0 after 4.5 s. Without the
        // random option, m_DecalFactor must be above 0 for that to happen.
        const float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
        if (amplitude <= 0.f) {
            if (OnFinish) OnFinish();
            co_return;
        }
        const float s = std::sin(m_CurrentAngle * kDegToRad);
        const float dt = Engine::Time::GetDeltaTime();
        m_CurrentAngle += m_RotateSpeed * dt;
        m_AnimDuration += dt;
        // A destroyed target is skipped; the swing still runs out and reports its end.
        if (Engine::Transform* target = m_Target.Get()) {
            const float angle = amplitude * s;
            // Adds only the difference from the last frame's angle, so the swing rides on top of
            // whatever rotation the target already has.
            target->SetLocalRotation(target->GetLocalRotation() *
                                     Engine::Quaternion::AngleAxis(angle - m_PreRotateAngle, {0.f, 0.f, 1.f}));
            m_PreRotateAngle = angle;
        }
        co_await Engine::WaitForNextFrame();
    }
}

}  // namespace Halvern
