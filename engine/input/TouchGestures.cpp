/*
 * Turns touch records into gesture events. A press starts a fresh record for its finger, moves can
 * turn that record into a drag, and the release erases it; the per-frame pass raises touch down
 * and, at most once per press, a long tap. The gesture sent along is built from the touch and
 * picks the object under the finger by trying cameras in order against the 2D colliders. Cameras,
 * settings and finger records sit in one shared state, which a world reset replaces whole.
 */
#include "engine/input/TouchGestures.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace Engine {
namespace {

constexpr float kDefaultLongTapTime = 1.f;
constexpr float kDefaultMoveThreshold = 10.f;

struct PickCamera {
    Ref<Camera> camera;
    bool isGui = false;
};

struct Finger {
    bool isDragging = false;
    bool hasLongTapped = false;
};

struct State {
    std::vector<PickCamera> cameras;
    TouchGestures::OverUITest overUI;  // empty: the UI toolkit's raycast
    float longTapTime = kDefaultLongTapTime;
    float moveThreshold = kDefaultMoveThreshold;
    std::map<int, Finger> fingers;
};

State& S() {
    static State state;
    return state;
}

// One listener's failure is logged and the others still hear the event.
void Raise(const Event<const Gesture&>& event, const Gesture& gesture, std::string_view name) {
    try {
        event(gesture);
    } catch (...) {
        World::LogException(std::current_exception(), name);
    }
}

// The longer axis decides and a tie goes to the horizontal one: (3, -3) gives right, (-2, 5) gives
// up.
SwipeDirection DirectionOf(Vector2 v) {
    if (v.x == 0.f && v.y == 0.f) return SwipeDirection::kNone;
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x > 0.f ? SwipeDirection::kRight : SwipeDirection::kLeft;
    return v.y > 0.f ? SwipeDirection::kUp : SwipeDirection::kDown;
}

}  // namespace

// --- cameras

void TouchGestures::AddCamera(Camera* camera, bool isGuiCamera) {
    if (!camera) return;
    auto& cams = S().cameras;
    // Entries whose camera is gone are swept out here, so dead references do not pile up.
    std::erase_if(cams, [](const PickCamera& c) { return !c.camera; });
    for (PickCamera& c : cams) {
        if (c.camera.Get() == camera) {
            // A camera added twice keeps its place in the list and only takes the new GUI flag.
            c.isGui = isGuiCamera;
            return;
        }
    }
    cams.push_back(PickCamera{camera, isGuiCamera});
}

void TouchGestures::RemoveCamera(Camera* camera) {
    std::erase_if(S().cameras, [camera](const PickCamera& c) { return !c.camera || c.camera.Get() == camera; });
}

std::vector<Camera*> TouchGestures::GetCameras() {
    std::vector<Camera*> out;
    for (const PickCamera& c : S().cameras) {
        if (Camera* cam = c.camera.Get()) out.push_back(cam);
    }
    return out;
}

// --- over UI

void TouchGestures::SetOverUITest(OverUITest test) { S().overUI = std::move(test); }

void TouchGestures::ResetOverUITest() { S().overUI = nullptr; }

bool TouchGestures::IsOverUI(Vector2 screenPosition) {
    const OverUITest& test = S().overUI;
    return test ? test(screenPosition) : UIEventSystem::IsScreenPointOverUI(screenPosition);
}

// --- settings

float TouchGestures::GetLongTapTime() { return S().longTapTime; }
// With 0, a finger that has not dragged long taps in its first frame pass.
void TouchGestures::SetLongTapTime(float seconds) { S().longTapTime = std::max(seconds, 0.f); }
float TouchGestures::GetMoveThreshold() { return S().moveThreshold; }
void TouchGestures::SetMoveThreshold(float pixels) { S().moveThreshold = std::max(pixels, 0.f); }

// --- picking

GameObject* TouchGestures::Pick(Vector2 screenPosition, Camera** pickedCamera, bool* isGuiCamera) {
    std::vector<PickCamera> order;
    for (const PickCamera& c : S().cameras) {
        if (Camera* cam = c.camera.Get(); cam && cam->IsActiveAndEnabled()) order.push_back(c);
    }
    // The main camera also steps in when cameras are registered but none of them is active and
    // enabled.
    if (order.empty()) {
        if (Camera* main = Camera::GetMain()) order.push_back(PickCamera{main, false});
    }
    // GUI cameras first, then the camera drawn last (highest depth) first.
    std::stable_sort(order.begin(), order.end(), [](const PickCamera& a, const PickCamera& b) {
        if (a.isGui != b.isGui) return a.isGui;
        // The sort is stable, so cameras of equal depth stay in the order they were added.
        return a.camera->GetDepth() > b.camera->GetDepth();
    });
    for (const PickCamera& c : order) {
        Camera* cam = c.camera.Get();
        Vector3 world = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
        // The culling mask serves as the layer mask, and the first camera with a hit ends the
        // search, even if a later one has a collider there too.
        if (BoxCollider2D* hit = Physics2D::OverlapPoint(world.XY(), cam->GetCullingMask())) {
            if (pickedCamera) *pickedCamera = cam;
            if (isGuiCamera) *isGuiCamera = c.isGui;
            return hit->GetGameObject();
        }
    }
    if (pickedCamera) *pickedCamera = nullptr;
    if (isGuiCamera) *isGuiCamera = false;
    return nullptr;
}

// --- events

Gesture TouchGestures::MakeGesture(const TouchPoint& touch) {
    Gesture g;
    g.fingerIndex = touch.fingerId;
    g.position = touch.position;
    g.startPosition = touch.startPosition;
    g.deltaPosition = touch.deltaPosition;
    // Seconds since the press: pressed at 12.0 and read at 12.5 gives 0.5.
    g.actionTime = Time::GetRealtimeSinceStartup() - touch.startTime;
    g.swipeVector = touch.position - touch.startPosition;
    g.swipeLength = g.swipeVector.Magnitude();
    Camera* camera = nullptr;
    bool isGui = false;
    g.pickedObject = Pick(touch.position, &camera, &isGui);
    g.pickedCamera = camera;
    // A hit through a GUI camera settles it, and the over-UI test is then not run.
    g.isOverGui = isGui || IsOverUI(touch.position);
    return g;
}

void TouchGestures::OnBegan(const TouchPoint& touch) {
    S().fingers[touch.fingerId] = Finger{};
    Raise(OnTouchStart, MakeGesture(touch), "touch start");
}

void TouchGestures::OnMoved(const TouchPoint& touch) {
    Finger& finger = S().fingers[touch.fingerId];
    // Measured from the start point, not from the last frame, so slow moves add up: at a threshold
    // of 10, three moves of 4 pixels the same way make 12 and start the drag. Moving back
    // afterwards does not end it.
    if (!finger.isDragging && Vector2::Distance(touch.position, touch.startPosition) >= S().moveThreshold) {
        finger.isDragging = true;
    }
    if (finger.isDragging) Raise(OnDrag, MakeGesture(touch), "drag");
}

void TouchGestures::OnEnded(const TouchPoint& touch) {
    // The distance is tested again because the release itself may lie beyond the threshold with no
    // drag begun before it.
    bool wasDragging = S().fingers[touch.fingerId].isDragging ||
                       Vector2::Distance(touch.position, touch.startPosition) >= S().moveThreshold;
    S().fingers.erase(touch.fingerId);
    Gesture g = MakeGesture(touch);
    if (wasDragging) {
        Gesture swipe = g;
        swipe.swipe = DirectionOf(g.swipeVector);
        Raise(OnSwipe, swipe, "swipe");
    }
    Raise(OnTouchUp, g, "touch up");
}

void TouchGestures::OnFrame(const std::vector<TouchPoint>& touches) {
    // Copies: a listener may change the fingers' records (never the list itself).
    for (TouchPoint touch : touches) {
        if (touch.phase == TouchPhase::kEnded) continue;
        Gesture g = MakeGesture(touch);
        Raise(OnTouchDown, g, "touch down");
        // Looked up after the event, since a listener may have changed the map and left an earlier
        // reference dangling.
        Finger& finger = S().fingers[touch.fingerId];
        if (!finger.hasLongTapped && !finger.isDragging && g.actionTime >= S().longTapTime) {
            // Set before the event is raised, so the long tap is not repeated and the reference is
            // not used after listeners have run.
            finger.hasLongTapped = true;
            Raise(OnLongTap, g, "long tap");
        }
    }
}

void TouchGestures::OnWorldReset() {
    // The events are static members outside the state, so they are cleared one by one below.
    S() = State{};
    OnTouchStart.Clear();
    OnTouchDown.Clear();
    OnTouchUp.Clear();
    OnDrag.Clear();
    OnSwipe.Clear();
    OnLongTap.Clear();
}

}  // namespace Engine
