#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Static helpers that project UI rectangles for the guide's highlight mask. Main thread
// only (the corner points are a class-wide scratch array).
class RectLayoutHelper {
public:
    // The target's bottom-left and top-right corners in viewport coordinates (0..1 across
    // the screen) through the UI manager's UI camera; both zero without a target.
    [[nodiscard]] static std::array<Engine::Vector2, 2> GetRectLayoutViewPort(const Engine::RectTransform* target);
    // The same through the given camera; null projects an overlay canvas (world = screen pixels).
    [[nodiscard]] static std::array<Engine::Vector2, 2> GetRectLayoutViewPort(const Engine::RectTransform* target,
                                                                             const Engine::Camera* camera);

private:
    static std::array<Engine::Vector3, 4> s_Corners;  // world corners of the last target
};

}  // namespace Halvern
