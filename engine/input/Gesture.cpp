/*
 * Answers questions about a gesture from its stored screen position, asking the UI or a camera at
 * the time of the call.
 */
#include "engine/input/Gesture.h"

#include "engine/input/TouchGestures.h"
#include "engine/render/Camera.h"

namespace Engine {

bool Gesture::IsOverUIElement() const { return TouchGestures::IsOverUI(position); }

Vector3 Gesture::GetTouchToWorldPoint(float z, const Camera* camera) const {
    if (!camera) camera = pickedCamera ? pickedCamera.Get() : Camera::GetMain();
    // Without a camera the result stays in screen pixels.
    if (!camera) return {position.x, position.y, z};
    Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0.f});
    return {world.x, world.y, z};
}

}  // namespace Engine
