/*
 * Turns queued key and pointer events into input state that holds for a frame. The Inject calls
 * only append to a queue; ProcessFrame, hooked into the early phase, clears last frame's edges,
 * replays the queue in order and reports touches to TouchGestures. The getters read the same
 * State, so an injected event shows in them only once ProcessFrame has replayed it.
 */
#include "engine/input/Input.h"

#include "engine/input/TouchGestures.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <bitset>

namespace Engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::kCount);

struct Injected {
    enum class Kind { kKeyDown, kKeyUp, kPointerDown, kPointerMove, kPointerUp } kind;
    KeyCode key = KeyCode::kNone;
    int fingerId = 0;
    Vector2 position;
};

struct State {
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> down;  // this frame
    std::bitset<kKeyCount> up;    // this frame
    std::vector<Injected> queue;
    std::vector<TouchPoint> touches;     // fingers down this frame (ended ones until the next frame)
    std::vector<int> ignoredFingers;     // fingers refused while multi-touch is off
    Vector2 mouse;
    int mouseFinger = -1;                // the finger that acts as mouse button 0
    bool isMouseDownFrame = false;
    bool isMouseUpFrame = false;
    bool isMultiTouch = true;
    int hookToken = 0;
    bool hasResetListener = false;
};

State& S() {
    static State state;
    return state;
}

// A key value outside the range falls on index 0, because bitset's test and set throw past the
// end.
size_t KeyIndex(KeyCode key) {
    size_t i = static_cast<size_t>(key);
    return i < kKeyCount ? i : 0;
}

// Skips ended touches, so a finger that lifts and presses again within one frame gets a second
// entry. The pointer holds only until touches next grows or is erased from.
TouchPoint* FindActive(int fingerId) {
    for (TouchPoint& t : S().touches) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::kEnded) return &t;
    }
    return nullptr;
}

bool HasActiveTouch() {
    return std::any_of(S().touches.begin(), S().touches.end(),
                       [](const TouchPoint& t) { return t.phase != TouchPhase::kEnded; });
}

void Queue(Injected e) {
    S().queue.push_back(e);
}

void PointerDown(const Injected& e) {
    State& s = S();
    if (TouchPoint* held = FindActive(e.fingerId)) {
        // A second press of a held finger reads as a move.
        held->deltaPosition += e.position - held->position;
        held->position = e.position;
        return;
    }
    if (!s.isMultiTouch && HasActiveTouch()) {
        // The finger's moves are dropped until its release, even if multi-touch is turned on
        // meanwhile.
        s.ignoredFingers.push_back(e.fingerId);
        return;
    }
    TouchPoint touch{e.fingerId, e.position, e.position, {}, TouchPhase::kBegan, Time::GetRealtimeSinceStartup()};
    s.touches.push_back(touch);
    // The first finger down acts as the mouse. When it lifts, another finger already down does not
    // take over; the next new press does.
    if (s.mouseFinger < 0) {
        s.mouseFinger = e.fingerId;
        s.mouse = e.position;
        s.isMouseDownFrame = true;
    }
    TouchGestures::OnBegan(touch);
}

bool IsIgnored(int fingerId) {
    auto& ignored = S().ignoredFingers;
    return std::find(ignored.begin(), ignored.end(), fingerId) != ignored.end();
}

void PointerMove(const Injected& e) {
    State& s = S();
    if (IsIgnored(e.fingerId)) return;
    TouchPoint* touch = FindActive(e.fingerId);
    if (!touch) return;
    // Adds up over the frame: moves of 3 and then 4 pixels leave a delta of 7.
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    // A press and a move in the same frame stay kBegan, so readers of the touches do not miss the
    // start.
    if (touch->phase != TouchPhase::kBegan) touch->phase = TouchPhase::kMoved;
    if (s.mouseFinger == e.fingerId) s.mouse = e.position;
    TouchGestures::OnMoved(*touch);
}

void PointerUp(const Injected& e) {
    State& s = S();
    if (IsIgnored(e.fingerId)) {
        // Erases every entry of the finger, as repeated refused presses can list it more than
        // once.
        std::erase(s.ignoredFingers, e.fingerId);
        return;
    }
    TouchPoint* touch = FindActive(e.fingerId);
    if (!touch) return;
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    // The entry stays in the list until the next ProcessFrame, so pollers can see the end. A tap
    // pressed and released within one frame shows only as kEnded, though TouchGestures gets both
    // OnBegan and OnEnded.
    touch->phase = TouchPhase::kEnded;
    if (s.mouseFinger == e.fingerId) {
        s.mouse = e.position;
        s.mouseFinger = -1;
        s.isMouseUpFrame = true;
    }
    TouchGestures::OnEnded(*touch);
}

}  // namespace

bool Input::GetKey(KeyCode key) { return S().held.test(KeyIndex(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().down.test(KeyIndex(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().up.test(KeyIndex(key)); }

// Includes touches that ended this frame, so it can be above zero with no finger down.
int Input::GetTouchCount() { return static_cast<int>(S().touches.size()); }
std::vector<TouchPoint> Input::GetTouches() { return S().touches; }
Vector2 Input::GetMousePosition() { return S().mouse; }
// A press and release in one frame read false here, while GetMouseButtonDown and GetMouseButtonUp
// both read true.
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseFinger >= 0; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().isMouseDownFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().isMouseUpFrame; }
bool Input::IsMultiTouchEnabled() { return S().isMultiTouch; }
// Affects later presses only; fingers already down stay active.
void Input::SetMultiTouchEnabled(bool isEnabled) { S().isMultiTouch = isEnabled; }

void Input::InjectKeyDown(KeyCode key) {
    EnsureHooked();
    Queue({Injected::Kind::kKeyDown, key, 0, {}});
}

void Input::InjectKeyUp(KeyCode key) {
    EnsureHooked();
    Queue({Injected::Kind::kKeyUp, key, 0, {}});
}

void Input::InjectPointerDown(Vector2 screenPosition, int fingerId) {
    EnsureHooked();
    Queue({Injected::Kind::kPointerDown, KeyCode::kNone, fingerId, screenPosition});
}

void Input::InjectPointerMove(Vector2 screenPosition, int fingerId) {
    EnsureHooked();
    Queue({Injected::Kind::kPointerMove, KeyCode::kNone, fingerId, screenPosition});
}

void Input::InjectPointerUp(Vector2 screenPosition, int fingerId) {
    EnsureHooked();
    Queue({Injected::Kind::kPointerUp, KeyCode::kNone, fingerId, screenPosition});
}

int Input::GetQueuedCount() { return static_cast<int>(S().queue.size()); }

void Input::EnsureHooked() {
    State& s = S();
    if (!s.hasResetListener) {
        World::AddResetListener([] {
            // Replaces everything, so held keys and queued events are gone and multi-touch is on
            // again. The token returns to 0, which makes the next Inject call hook into the world
            // again; the listener flag is set back so that no second listener is added.
            S() = State{};
            S().hasResetListener = true;
            TouchGestures::OnWorldReset();
        });
        s.hasResetListener = true;
    }
    if (s.hookToken == 0) s.hookToken = World::Get().AddFrameHook(FramePhase::kEarly, [] { ProcessFrame(); });
}

void Input::ProcessFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.isMouseDownFrame = false;
    s.isMouseUpFrame = false;
    // Ended touches go first, so the loop below turns only fingers still down into kStationary.
    std::erase_if(s.touches, [](const TouchPoint& t) { return t.phase == TouchPhase::kEnded; });
    for (TouchPoint& t : s.touches) {
        t.phase = TouchPhase::kStationary;
        t.deltaPosition = Vector2::Zero();
    }

    // Listeners may inject again (a guide replaying a tap); that waits for the next frame.
    std::vector<Injected> events;
    events.swap(s.queue);
    for (const Injected& e : events) {
        switch (e.kind) {
            case Injected::Kind::kKeyDown: {
                size_t k = KeyIndex(e.key);
                // Only a change sets an edge: a repeated key-down while held leaves down clear.
                // Down and up in one frame set both edges and leave held clear.
                if (!s.held.test(k)) s.down.set(k);
                s.held.set(k);
                break;
            }
            case Injected::Kind::kKeyUp: {
                size_t k = KeyIndex(e.key);
                if (s.held.test(k)) s.up.set(k);
                s.held.reset(k);
                break;
            }
            case Injected::Kind::kPointerDown: PointerDown(e); break;
            case Injected::Kind::kPointerMove: PointerMove(e); break;
            case Injected::Kind::kPointerUp: PointerUp(e); break;
        }
    }
    // Runs every frame after the replay, with or without events, and sees the touches in their
    // final phase.
    TouchGestures::OnFrame(s.touches);
}

}  // namespace Engine
