/*
 * Holds one process-wide pair of conversion functions and forwards points to them when the camera
 * is alive and the needed function is set.
 */
#include "engine/ui/CanvasCameraBridge.h"

#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct Bridge {
    CanvasCameraBridge::Conversion screenToWorld;
    CanvasCameraBridge::Conversion worldToScreen;
};

Bridge& State() {
    // Built on first use, so it exists however early Install or a query runs.
    static Bridge bridge;
    return bridge;
}

}  // namespace

void CanvasCameraBridge::Install(Conversion screenToWorld, Conversion worldToScreen) {
    State() = Bridge{std::move(screenToWorld), std::move(worldToScreen)};
}

void CanvasCameraBridge::Uninstall() { State() = Bridge{}; }

bool CanvasCameraBridge::IsInstalled() { return State().screenToWorld && State().worldToScreen; }

bool CanvasCameraBridge::TryScreenToWorld(const Component* camera, Vector3 screenPoint, Vector3& worldPoint) {
    // Each direction checks only its own function, so it can work even when IsInstalled, which
    // needs both, answers false.
    if (!camera || !camera->IsAlive() || !State().screenToWorld) return false;
    worldPoint = State().screenToWorld(*camera, screenPoint);
    return true;
}

bool CanvasCameraBridge::TryWorldToScreen(const Component* camera, Vector3 worldPoint, Vector3& screenPoint) {
    if (!camera || !camera->IsAlive() || !State().worldToScreen) return false;
    screenPoint = State().worldToScreen(*camera, worldPoint);
    return true;
}

}  // namespace Engine
