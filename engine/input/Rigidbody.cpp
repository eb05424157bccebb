/*
 * Stores the settings of a body and sums the forces it receives, with one running total per force
 * mode. The setters clamp mass and drags, and templates write through the same setters, so their
 * values obey the same limits.
 */
#include "engine/input/Rigidbody.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kLeastMass = 1e-7f;  // a body without mass would take infinite speed from a force

}  // namespace

void Rigidbody::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Rigidbody>()
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::GetAngularDrag, &Rigidbody::SetAngularDrag);
}

void Rigidbody::SetMass(float mass) { m_Mass = std::max(mass, kLeastMass); }

void Rigidbody::SetDrag(float drag) { m_Drag = std::max(drag, 0.f); }

void Rigidbody::SetAngularDrag(float drag) { m_AngularDrag = std::max(drag, 0.f); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (m_IsKinematic) return;
    // The mode's value is the array index, so the four modes must keep the values 0 to 3.
    m_AddedForces[static_cast<std::size_t>(mode)] += force;
}

Vector3 Rigidbody::GetAddedForce(ForceMode mode) const { return m_AddedForces[static_cast<std::size_t>(mode)]; }

}  // namespace Engine
