#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Engine {

class Component;
class RectTransform;

// Conversions between screen pixels and UI rectangles. A rectangle under a root
// canvas converts through that canvas's placement (overlay or camera alike), so
// the camera argument only serves rectangles outside any canvas: null means an
// overlay (world = screen), otherwise the camera bridge converts. Main thread only.
class RectTransformUtility {
public:
    // The screen point in the rectangle's local space; false when it cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    // The screen point on the rectangle's plane in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Component* camera, Vector3& worldPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                           const Component* camera = nullptr);
    // A world point to screen pixels through the camera (null: overlay, world = screen).
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Component* camera, Vector3 worldPoint);
    // The rectangle's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    static bool GetScreenCorners(const RectTransform* rect, std::array<Vector2, 4>& corners);
};

}  // namespace Engine
