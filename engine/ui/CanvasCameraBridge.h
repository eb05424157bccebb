#pragma once

#include "engine/base/Math.h"

#include <functional>

namespace Engine {

class Component;

// How canvases drawn through a camera reach that camera: the render module owns
// cameras and installs these two conversions at start-up; the UI keeps cameras as
// plain components. Without them a camera canvas is placed like an overlay.
// Main thread only; survives world resets.
class CanvasCameraBridge {
public:
    // screen point (pixels, z = distance in front of the camera) to world, and back
    using Conversion = std::function<Vector3(const Component& camera, Vector3 point)>;

    static void Install(Conversion screenToWorld, Conversion worldToScreen);
    static void Uninstall();
    [[nodiscard]] static bool IsInstalled();
    // False (and out unchanged) without a bridge or without a live camera.
    static bool TryScreenToWorld(const Component* camera, Vector3 screenPoint, Vector3& worldPoint);
    static bool TryWorldToScreen(const Component* camera, Vector3 worldPoint, Vector3& screenPoint);
};

}  // namespace Engine
