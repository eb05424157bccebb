#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"

#include <functional>
#include <vector>

namespace Engine {

class Camera;

// The touch-gesture stand-in: turns the fingers of Input into gesture events with
// the scene object picked under the finger and whether the touch lies over the UI.
//   touch start   a finger went down            touch up   it was lifted
//   touch down    every frame while it is held  drag       it moved beyond the threshold
//   swipe         lifted after moving beyond it long tap   held still for the long-tap time
// Picking goes from the screen point through the registered cameras (the main
// camera when none is registered), topmost first, into the 2D colliders on layers
// the camera sees; the top-most collider wins. The over-UI test asks the UI toolkit
// whether a UI element is under the point unless another test is installed.
// Listeners are dropped at world resets. Main thread only.
class TouchGestures {
public:
    using OverUITest = std::function<bool(Vector2 screenPosition)>;

    // --- events
    static inline Event<const Gesture&> OnTouchStart;
    static inline Event<const Gesture&> OnTouchDown;
    static inline Event<const Gesture&> OnTouchUp;
    static inline Event<const Gesture&> OnDrag;
    static inline Event<const Gesture&> OnSwipe;
    static inline Event<const Gesture&> OnLongTap;

    // --- cameras used for picking
    static void AddCamera(Camera* camera, bool isGuiCamera = false);
    static void RemoveCamera(Camera* camera);
    [[nodiscard]] static std::vector<Camera*> GetCameras();

    // --- over-UI test
    static void SetOverUITest(OverUITest test);
    static void ResetOverUITest();  // back to the UI toolkit's raycast
    [[nodiscard]] static bool IsOverUI(Vector2 screenPosition);

    // --- settings
    [[nodiscard]] static float GetLongTapTime();
    static void SetLongTapTime(float seconds);
    [[nodiscard]] static float GetMoveThreshold();  // pixels before a touch drags
    static void SetMoveThreshold(float pixels);

    // --- picking
    // The object of the top-most collider under the screen point, or nullptr; the camera it
    // was found through and whether that is a GUI camera go to the out parameters.
    static GameObject* Pick(Vector2 screenPosition, Camera** pickedCamera = nullptr, bool* isGuiCamera = nullptr);

    // --- fed by Input at the start of each frame
    static void OnBegan(const TouchPoint& touch);
    static void OnMoved(const TouchPoint& touch);
    static void OnEnded(const TouchPoint& touch);
    // After the frame's input: touch down for every held finger, long taps.
    static void OnFrame(const std::vector<TouchPoint>& touches);
    // Drops listeners and cameras and restores the default settings and over-UI test.
    static void OnWorldReset();

private:
    static Gesture MakeGesture(const TouchPoint& touch);
};

}  // namespace Engine
