/*
 * Tests points against a rectangle in the object's local space and computes its box in world
 * space. Both read the transform at each call, so nothing has to be refreshed when the object
 * moves; enabling and disabling add it to and remove it from Physics2D.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void BoxCollider2D::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<BoxCollider2D>()
        .Property("size", &BoxCollider2D::GetSize, &BoxCollider2D::SetSize)
        .Property("offset", &BoxCollider2D::GetOffset, &BoxCollider2D::SetOffset)
        .Property("isTrigger", &BoxCollider2D::IsTrigger, &BoxCollider2D::SetTrigger);
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = GetTransform();
    Vector3 local = t->InverseTransformPoint({worldPoint.x, worldPoint.y, t->GetPosition().z});
    // A tiny margin keeps points exactly on an edge inside despite the float round trip.
    constexpr float kEdge = 1e-4f;
    // A negative size counts by its absolute value. The margin is in local units, so it scales
    // with the object: size 2 and offset 1 accept local x from -0.0001 to 2.0001.
    return std::fabs(local.x - m_Offset.x) <= std::fabs(m_Size.x) * 0.5f + kEdge &&
           std::fabs(local.y - m_Offset.y) <= std::fabs(m_Size.y) * 0.5f + kEdge;
}

Bounds BoxCollider2D::GetBounds() const {
    const Transform* t = GetTransform();
    Vector2 h = m_Size * 0.5f;
    const Vector3 corners[] = {{m_Offset.x - h.x, m_Offset.y - h.y, 0.f},
                               {m_Offset.x + h.x, m_Offset.y - h.y, 0.f},
                               {m_Offset.x + h.x, m_Offset.y + h.y, 0.f},
                               {m_Offset.x - h.x, m_Offset.y + h.y, 0.f}};
    // Starts from a real corner, since starting from zero would stretch the box to the world
    // origin. A 2 by 1 box turned by 90 degrees gives 1 by 2.
    Vector3 lo = t->TransformPoint(corners[0]);
    Vector3 hi = lo;
    for (const Vector3& c : corners) {
        Vector3 w = t->TransformPoint(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), lo.z};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), hi.z};
    }
    return Bounds{{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, t->GetPosition().z}, {hi.x - lo.x, hi.y - lo.y, 0.f}};
}

void BoxCollider2D::OnEnable() { Physics2D::Register(this); }

void BoxCollider2D::OnDisable() { Physics2D::Unregister(this); }

}  // namespace Engine
