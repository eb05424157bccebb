#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class ComponentRegistry;

// A rectangular touch area in the plane of its object: size and offset in the
// object's local units, so it turns and scales with it. Enabled colliders on active
// objects take part in picking (Physics2D). Owned by its game object; main thread only.
class BoxCollider2D : public Behaviour {
public:
    // --- templates ("size", "offset", "isTrigger")
    static void RegisterComponent(ComponentRegistry& registry);

    [[nodiscard]] Vector2 GetSize() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    [[nodiscard]] Vector2 GetOffset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    [[nodiscard]] bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }

    // Whether a world point (x, y; z is ignored) lies inside the box, edges included.
    [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;
    // The world box around it (flat, at the object's z).
    [[nodiscard]] Bounds GetBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 m_Size{1.f, 1.f};
    Vector2 m_Offset;
    bool m_IsTrigger = false;
};

}  // namespace Engine
