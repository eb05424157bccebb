#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace Engine {

// Position, rotation and scale of a game object relative to its parent, and the
// hierarchy seen from the transform side. Every game object has exactly one,
// always its first component; a subclass (the UI rect transform) replaces it
// through AddComponent<Subclass>() or GameObject::CreateWith<Subclass>(), taking
// over the local values through AdoptFrom. Main thread only.
class Transform : public Component {
public:
    Transform() = default;

    // --- local space
    [[nodiscard]] Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 GetLocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    [[nodiscard]] Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    // --- world space
    [[nodiscard]] Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    [[nodiscard]] Vector3 GetLossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(GetPosition() + worldDelta); }

    // --- conversions between this transform's local space and world space
    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 localDirection) const;  // rotation only
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    [[nodiscard]] Vector3 TransformVector(Vector3 localVector) const;  // rotation and scale
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 worldVector) const;

    // --- hierarchy
    [[nodiscard]] Transform* GetParent() const;
    // With worldPositionStays the world position, rotation and scale are kept; otherwise the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* GetRoot() const;
    [[nodiscard]] int GetChildCount() const;
    [[nodiscard]] Transform* GetChild(int index) const;
    // The descendant at a "/"-separated path of child names ("Box/Title"), or nullptr.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    // Takes over the local values of the transform this one replaces. Subclasses
    // extend it (calling the base) to carry their own state across.
    virtual void AdoptFrom(const Transform& previous);
    // Runs after the local position, rotation or scale changed.
    virtual void OnLocalTransformChanged() {}

private:
    friend class GameObject;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

}  // namespace Engine
