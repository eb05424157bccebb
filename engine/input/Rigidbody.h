#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

class ComponentRegistry;

// How a force given to a body counts: a continuous force or acceleration over the
// physics step, or an impulse or velocity change at once.
enum class ForceMode { kForce, kAcceleration, kImpulse, kVelocityChange };
ENGINE_ENUM_NAMES(ForceMode, kForce, kAcceleration, kImpulse, kVelocityChange)

// A stand-in for a physics body: there is no simulation, but the body keeps what the
// game sets on it (kinematic flag, mass, drag, angular drag) and adds up the forces
// it is given, per force mode, until they are cleared. A kinematic body is moved by
// its transform alone, so forces given to it are ignored. Owned by its game object;
// main thread only.
class Rigidbody : public Component {
public:
    // --- templates ("isKinematic", "mass", "drag", "angularDrag")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- settings
    [[nodiscard]] bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic) { m_IsKinematic = isKinematic; }
    [[nodiscard]] float GetMass() const { return m_Mass; }
    void SetMass(float mass);  // below a small positive floor it is raised to it
    [[nodiscard]] float GetDrag() const { return m_Drag; }
    void SetDrag(float drag);  // negative values count as 0
    [[nodiscard]] float GetAngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);  // negative values count as 0

    // --- forces
    // Adds the force to the sum of its mode; nothing on a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::kForce);
    // The sum of the forces added in that mode since the last clear.
    [[nodiscard]] Vector3 GetAddedForce(ForceMode mode) const;
    void ClearForces() { m_AddedForces = {}; }

private:
    bool m_IsKinematic = false;
    float m_Mass = 1.f;
    float m_Drag = 0.f;
    float m_AngularDrag = 0.05f;
    std::array<Vector3, 4> m_AddedForces{};  // by ForceMode
};

}  // namespace Engine
