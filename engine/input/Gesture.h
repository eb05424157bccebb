#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;
class GameObject;

// Which way a finished swipe went.
enum class SwipeDirection : std::uint8_t { kNone, kLeft, kRight, kUp, kDown };

// What a touch-gesture event tells its listeners: the finger, where it is (screen
// pixels), what it picked in the scene and whether it lies over the UI. A value
// handed to the listeners of one event. Main thread only.
struct Gesture {
    int fingerIndex = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 deltaPosition;
    float actionTime = 0.f;  // real seconds since the finger went down
    SwipeDirection swipe = SwipeDirection::kNone;
    Vector2 swipeVector;     // from the press to here
    float swipeLength = 0.f;
    Ref<GameObject> pickedObject;  // the top-most collider's object under the finger, if any
    Ref<Camera> pickedCamera;      // the camera it was picked through
    bool isOverGui = false;        // over the UI when the event fired

    [[nodiscard]] GameObject* GetPickedObject() const { return pickedObject.Get(); }
    // Asks the UI now whether the gesture's position is over a UI element.
    [[nodiscard]] bool IsOverUIElement() const;
    // The gesture's position in the world through a camera (the picking camera when null).
    [[nodiscard]] Vector3 GetTouchToWorldPoint(float z = 0.f, const Camera* camera = nullptr) const;
};

}  // namespace Engine
