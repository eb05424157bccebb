/*
 * Stores local values and works out world values on demand by climbing the parent chain, so
 * nothing is cached and moving a parent needs no update of its children. World setters convert
 * into the parent's space and then go through the local setters, which is how
 * OnLocalTransformChanged gets to run for them as well. The hierarchy methods hold no links of
 * their own: they ask the game object and turn its answer back into transforms.
 */
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// An axis scaled to 0 has no inverse, so it yields 0 instead of infinity or NaN: (4, 6, 1) by (2,
// 0, 1) gives (2, 0, 1).
Vector3 DivideOrZero(Vector3 v, Vector3 by) {
    auto divide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    OnLocalTransformChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation;
    OnLocalTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    OnLocalTransformChanged();
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as (2, 0,
    // 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent ? parent->GetRotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse has to stand on the left;
    // quaternion products do not commute.
    SetLocalRotation(parent ? parent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    return parent ? Vector3::Scale(parent->GetLossyScale(), m_LocalScale) : m_LocalScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) lands at (7, 0, 0) in the parent.
    Vector3 inParent = m_LocalPosition + m_LocalRotation * Vector3::Scale(m_LocalScale, localPoint);
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = GetParent();
    // Undoes TransformPoint from the outside in: the ancestors first, then this position, rotation
    // and scale.
    Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(m_LocalRotation.Inverse() * (inParent - m_LocalPosition), m_LocalScale);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const { return GetRotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return GetRotation().Inverse() * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Subtracting the transformed origin cancels the translation and leaves rotation and scale.
    return TransformPoint(localVector) - TransformPoint(Vector3::Zero());
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return InverseTransformPoint(worldVector) - InverseTransformPoint(Vector3::Zero());
}

Transform* Transform::GetParent() const {
    const GameObject* go = GetGameObject();
    return go && go->GetParent() ? go->GetParent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (GameObject* go = GetGameObject()) go->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (const Transform* parent = t->GetParent()) t = parent;
    return const_cast<Transform*>(t);
}

int Transform::GetChildCount() const { return GetGameObject() ? GetGameObject()->GetChildCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* child = GetGameObject() ? GetGameObject()->GetChild(index) : nullptr;
    return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
    return found ? found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->GetParent()) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const { return GetGameObject() ? GetGameObject()->GetSiblingIndex() : 0; }

void Transform::SetSiblingIndex(int index) {
    if (GameObject* go = GetGameObject()) go->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
    if (GameObject* go = GetGameObject()) go->SetAsLastSibling();
}

// Writes the fields directly, so OnLocalTransformChanged does not run for the takeover.
void Transform::AdoptFrom(const Transform& previous) {
    m_LocalPosition = previous.m_LocalPosition;
    m_LocalRotation = previous.m_LocalRotation;
    m_LocalScale = previous.m_LocalScale;
}

}  // namespace Engine
