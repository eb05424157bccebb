/*
 * Places the object from the followed transform's position, both at once in SetTarget and again on
 * each LateUpdate. Without a target, Place leaves the object where it is.
 */
#include "framework/core/FollowTarget.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

// Rotation whose forward (+z) points along direction, with the world up kept up.
Engine::Quaternion FaceAlong(Engine::Vector3 d) {
    // The horizontal length is the base for the pitch. Direction (0, -5, 5) has flat 5 and yaw 0,
    // and atan2(5, 5) gives a pitch of 45 degrees, which tilts the view down.
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = std::atan2(d.x, d.z) * kDegreesPerRadian;
    const float pitch = std::atan2(-d.y, flat) * kDegreesPerRadian;
    return Engine::Quaternion::Euler(Engine::Vector3(pitch, yaw, 0.f));
}

}  // namespace

void FollowTarget::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FollowTarget>()
        .Field("m_Target", &FollowTarget::m_Target)
        .Field("m_Offset", &FollowTarget::m_Offset)
        .Field("m_Axis", &FollowTarget::m_Axis)
        .Field("m_LookAtTarget", &FollowTarget::m_LookAtTarget);
}

void FollowTarget::SetTarget(Engine::Transform* target) {
    m_Target = target;
    Place();
}

void FollowTarget::Place() {
    Engine::Transform* followed = m_Target.Get();
    if (followed == nullptr) return;
    const Engine::Vector3 p = followed->GetPosition();
    Engine::Transform& self = *GetTransform();
    self.SetPosition(Engine::Vector3(p.x * m_Axis.x, p.y * m_Axis.y, p.z * m_Axis.z) + m_Offset);
    const Engine::Vector3 look = m_Offset * -1.f;
    // The facing comes from the reversed offset, not from the two positions. A zero offset has no
    // direction, so the rotation then stays as it was.
    if (m_LookAtTarget && (look.x != 0.f || look.y != 0.f || look.z != 0.f)) self.SetRotation(FaceAlong(look));
}

}  // namespace Halvern
