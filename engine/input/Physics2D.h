#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

class BoxCollider2D;

// Point queries against the enabled 2D colliders on active objects. When several
// contain the point, the top-most wins: the one whose object's renderer draws above
// (sorting layer, then order), then the one nearer the camera (smaller z), then the
// one enabled last. Main thread only.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // The top-most collider containing the point on a layer of the mask, or nullptr.
    [[nodiscard]] static BoxCollider2D* OverlapPoint(Vector2 worldPoint, int layerMask = kAllLayers);
    // Every collider containing the point, top-most first.
    [[nodiscard]] static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 worldPoint, int layerMask = kAllLayers);

    // --- registry (colliders enter when enabled, leave when disabled)
    static void Register(BoxCollider2D* collider);
    static void Unregister(BoxCollider2D* collider);
    [[nodiscard]] static int GetColliderCount();
};

}  // namespace Engine
