#pragma once

#include "engine/base/Math.h"

namespace Engine {

// An axis-aligned box in world space, as renderers report their extent: centre
// and full size. Plain value type.
struct Bounds {
    Vector3 center;
    Vector3 size;

    [[nodiscard]] constexpr Vector3 GetExtents() const { return size * 0.5f; }
    [[nodiscard]] constexpr Vector3 GetMin() const { return center - size * 0.5f; }
    [[nodiscard]] constexpr Vector3 GetMax() const { return center + size * 0.5f; }
    // Inclusive on every face; z is ignored when the box is flat (size.z == 0).
    [[nodiscard]] constexpr bool Contains2D(Vector2 point) const {
        return point.x >= center.x - size.x * 0.5f && point.x <= center.x + size.x * 0.5f &&
               point.y >= center.y - size.y * 0.5f && point.y <= center.y + size.y * 0.5f;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
