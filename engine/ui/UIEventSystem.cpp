/*
 * Collects pointer, scroll and text input in a shared queue and replays it in Update as handler
 * calls on UI objects. The current system, the first enabled one still alive, drains the queue
 * while others wait. For each pointer id, m_Pointers carries the pressed, dragged and hovered
 * objects from ProcessDown through ProcessMove to ProcessUp, and each of these steps casts a ray
 * before calling handlers. The mouse's entry survives a release to keep its hover state, while a
 * touch's entry is erased.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWalker.h"

#include <algorithm>

namespace Engine {
namespace {

bool s_HasWarnedNoSystem = false;  // once per world: a desktop mouse would repeat it every frame

std::vector<Ref<UIEventSystem>>& Systems() {
    static std::vector<Ref<UIEventSystem>> systems;  // enabled ones, in enabling order
    return systems;
}

// An object counts as under itself; a null object is under nothing.
bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    for (const GameObject* p = go; p; p = p->GetParent()) {
        if (p == ancestor) return true;
    }
    return false;
}

// Climbs from a to the first object that also contains b. For a label in a button and an icon,
// both in one panel, that is the panel. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* p = a; p; p = p->GetParent()) {
        if (b && IsUnder(b, p)) return p;
    }
    return nullptr;
}

}  // namespace

UIEventSystem* UIEventSystem::GetCurrent() {
    std::vector<Ref<UIEventSystem>>& systems = Systems();
    // Dead references are dropped first, so a destroyed system at the front cannot block the next
    // one.
    std::erase_if(systems, [](const Ref<UIEventSystem>& s) { return !s; });
    return systems.empty() ? nullptr : systems.front().Get();
}

// --- input queue

std::vector<UIEventSystem::QueuedInput>& UIEventSystem::InputQueue() {
    static std::vector<QueuedInput> queue;
    return queue;
}

void UIEventSystem::Queue(QueuedInput input) {
    // Input without a system is dropped rather than kept, so it is not replayed when one is
    // enabled later.
    if (!GetCurrent()) {
        if (!s_HasWarnedNoSystem) {
            LOG_W("UIEventSystem: no event system is enabled; the pointer input is dropped");
            s_HasWarnedNoSystem = true;
        }
        return;
    }
    InputQueue().push_back(std::move(input));
}

void UIEventSystem::QueuePointerDown(Vector2 screenPosition, int pointerId) {
    Queue({InputKind::kDown, pointerId, screenPosition, {}, {}});
}

void UIEventSystem::QueuePointerMove(Vector2 screenPosition, int pointerId) {
    Queue({InputKind::kMove, pointerId, screenPosition, {}, {}});
}

void UIEventSystem::QueuePointerUp(Vector2 screenPosition, int pointerId) {
    Queue({InputKind::kUp, pointerId, screenPosition, {}, {}});
}

void UIEventSystem::QueueScroll(Vector2 screenPosition, Vector2 scrollDelta) {
    Queue({InputKind::kScroll, kMousePointerId, screenPosition, scrollDelta, {}});
}

void UIEventSystem::QueueText(std::string typed) { Queue({InputKind::kText, 0, {}, {}, std::move(typed)}); }

int UIEventSystem::GetQueuedCount() { return static_cast<int>(InputQueue().size()); }

void UIEventSystem::DropQueuedInput() {
    InputQueue().clear();
    // Clearing the flag lets the warning appear once more.
    s_HasWarnedNoSystem = false;
}

void UIEventSystem::ProcessQueuedInput() {
    std::vector<QueuedInput> inputs;
    // Swapped out before the loop because handlers may queue input themselves; that lands in the
    // emptied queue and waits for a later pass instead of disturbing this iteration.
    inputs.swap(InputQueue());
    for (const QueuedInput& input : inputs) {
        if (!IsAlive()) return;  // a handler destroyed the event system
        switch (input.kind) {
            case InputKind::kDown: ProcessDown(input.pointerId, input.position); break;
            case InputKind::kMove: ProcessMove(input.pointerId, input.position); break;
            case InputKind::kUp: ProcessUp(input.pointerId, input.position); break;
            case InputKind::kScroll: ProcessScroll(input.position, input.scrollDelta); break;
            case InputKind::kText:
                // The focused field is looked up at replay time, so a press earlier in the same
                // batch decides where the text goes.
                if (InputField* field = InputField::GetFocused()) field->ProcessTyped(input.text);
                break;
        }
    }
}

// --- raycasts

void UIEventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    UIWalker::Raycast(screenPosition, nullptr, results);
}

bool UIEventSystem::IsScreenPointOverUI(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPosition, results);
    return !results.empty();
}

bool UIEventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && it->second.pointerEnter.Get() != nullptr;
}

bool UIEventSystem::IsPointerOverGameObject() const {
    return std::any_of(m_Pointers.begin(), m_Pointers.end(),
                       [](const auto& entry) { return entry.second.pointerEnter.Get() != nullptr; });
}

const PointerEventData* UIEventSystem::GetPointerEventData(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    // Points into the map, so it stays valid only until that pointer's entry is removed, for a
    // touch when the finger lifts.
    return it == m_Pointers.end() ? nullptr : &it->second;
}

// --- processing

void UIEventSystem::UpdateRaycast(PointerEventData& data) {
    RaycastAll(data.position, m_RaycastScratch);
    // Only the first hit counts. An empty list resets the result, so moving off the UI does not
    // leave the previous object behind.
    data.pointerCurrentRaycast = m_RaycastScratch.empty() ? RaycastResult{} : m_RaycastScratch.front();
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping
// below the common ancestor. Moving from a label in a button to an icon in the same panel exits
// label and button and enters the icon, while the panel hears nothing. With a null newEnter the
// whole old chain is exited.
void UIEventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    GameObject* common = CommonRoot(old, newEnter);
    for (GameObject* t = old; t && t != common; t = t->GetParent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); },
                                                     "OnPointerExit");
    }
    // Updated between the two loops, so enter handlers already see the new object in the event
    // data.
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->GetParent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); },
                                                      "OnPointerEnter");
    }
}

bool UIEventSystem::IsBeyondThreshold(const PointerEventData& data) const {
    // Measured from the press position, not the last move, so slow movement adds up. Squares are
    // compared to avoid a root: with a threshold of 10, an offset of (6, 8) gives 100 and already
    // counts as beyond.
    const Vector2 d = data.position - data.pressPosition;
    const float threshold = static_cast<float>(m_PixelDragThreshold);
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void UIEventSystem::ProcessDown(int pointerId, Vector2 position) {
    PointerEventData& data = m_Pointers[pointerId];
    // Carried over the reset so that HandleEnterExit does not send a second enter to an object
    // already hovered.
    const Ref<GameObject> previousEnter = data.pointerEnter;
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.pointerEnter = previousEnter;  // the mouse may already hover something
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    UpdateRaycast(data);
    // Kept as the place of the press, while the current raycast follows the pointer.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(data, hit);

    // A press elsewhere ends the edit of a focused input field.
    if (InputField* focused = InputField::GetFocused(); focused && (!hit || !IsUnder(hit, focused->GetGameObject()))) {
        // Done before the down handlers, so the old edit has ended when the newly pressed control
        // reacts.
        focused->DeactivateInputField();
    }

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); }, "OnPointerDown");
    // A control that handles clicks but not presses still becomes the press target, otherwise
    // ProcessUp would find nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up separately from the press target, since the two can differ: a button inside a
    // draggable list takes the press while the list takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // The drag target hears of the press before any movement, and its handler can change
    // useDragThreshold, which ProcessDrag reads later.
    if (GameObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); },
            "OnInitializePotentialDrag");
    }
    // Null when no control took the press, which clears the selection.
    m_Selected = pressed;
}

void UIEventSystem::ProcessDrag(PointerEventData& data) {
    // Checked before the drag target, so a long move cancels the click even when nothing can be
    // dragged.
    if (IsBeyondThreshold(data)) data.eligibleForClick = false;  // a pointer that travelled is not a tap
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Runs once per press, as dragging stays set until the release. Without useDragThreshold the
    // drag begins on the first call, however short the move.
    if (!data.dragging && (!data.useDragThreshold || IsBeyondThreshold(data))) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); },
                                                  "OnBeginDrag");
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the pressed object is also the drag target it stays pressed and gets its OnPointerUp at
    // the release. Clearing the press references otherwise keeps ProcessUp from sending a second
    // one.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        // The drag takes over: the pressed control is released without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); },
                                                  "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (data.IsPointerMoving()) {
        ExecuteEvents::Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); }, "OnDrag");
    }
}

void UIEventSystem::ProcessMove(int pointerId, Vector2 position) {
    auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end()) {
        if (pointerId != kMousePointerId) return;  // a touch that never went down
        // The mouse can hover without a press, so its first move creates the entry. Starting it at
        // the new position makes the first delta zero instead of a jump.
        it = m_Pointers.emplace(pointerId, PointerEventData{}).first;
        it->second.pointerId = pointerId;
        it->second.position = position;
    }
    PointerEventData& data = it->second;
    data.delta = position - data.position;
    data.position = position;
    UpdateRaycast(data);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    // Dragging is handled only during a press. Once the drag has taken over and cleared both press
    // references, pointerDrag alone keeps this true.
    if (data.pointerPress || data.rawPointerPress || data.pointerDrag) ProcessDrag(data);
}

void UIEventSystem::ProcessUp(int pointerId, Vector2 position) {
    auto it = m_Pointers.find(pointerId);
    // A release whose press was never processed has nothing to let go.
    if (it == m_Pointers.end()) return;
    PointerEventData& data = it->second;
    // A release at a new position counts as a last move. With a threshold of 10, a press at (0, 0)
    // and a release at (30, 0) without a move between them is therefore no click.
    if (position != data.position) {
        data.delta = position - data.position;
        data.position = position;
        UpdateRaycast(data);
        if (data.pointerPress || data.rawPointerPress || data.pointerDrag) ProcessDrag(data);
    } else {
        data.delta = Vector2::Zero();
        // The ray is cast again even without movement, since the UI under a still pointer may have
        // changed.
        UpdateRaycast(data);
    }
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    if (GameObject* press = data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); },
                                                  "OnPointerUp");
    }
    // Found from the object under the pointer now, so a click needs the release to be over the
    // same control that was pressed.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The reference is read again because the up handler may have destroyed the control.
    if (GameObject* press = data.pointerPress.Get(); press && press == clickHandler && data.eligibleForClick) {
        const float now = Time::GetUnscaledTime();
        data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
        data.clickTime = now;
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); }, "OnPointerClick");
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); }, "OnEndDrag");
    }
    // Cleared after the up, click and end-drag handlers, which may still read these fields, and
    // before the hover update.
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    if (pointerId != kMousePointerId) {
        // A lifted finger is gone: it hovers nothing any more.
        HandleEnterExit(data, nullptr);
        // Must come last: data refers into the map, and the exit handlers above still use it.
        m_Pointers.erase(pointerId);
    } else {
        HandleEnterExit(data, hit);
    }
}

// Uses event data of its own, so scrolling leaves the mouse's press and hover state untouched. The
// event starts at the first hit and climbs to an object that handles scrolling.
void UIEventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
    std::vector<RaycastResult> results;
    RaycastAll(position, results);
    PointerEventData data;
    data.pointerId = kMousePointerId;
    data.position = position;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&data](IScrollHandler& h) { h.OnScroll(data); }, "OnScroll");
}

// --- lifecycle

void UIEventSystem::OnEnable() {
    UISystem::Get().EnsureInstalled();
    std::vector<Ref<UIEventSystem>>& systems = Systems();
    if (GetCurrent() && GetCurrent() != this) {
        LOG_W("UIEventSystem: more than one event system; '{0}' waits", GetName());
    }
    // Added at the back, so a system already running stays current and this one takes over when
    // those before it are gone.
    systems.emplace_back(this);
}

void UIEventSystem::OnDisable() {
    // Removed first, so GetCurrent below tells whether another system is left.
    std::erase_if(Systems(), [this](const Ref<UIEventSystem>& s) { return !s || s.Get() == this; });
    // Pointers held now are let go without clicks, so no control stays pressed.
    std::map<int, PointerEventData> pointers;
    // Emptied before the handlers run, so they find no held pointers here and cannot disturb the
    // loop by changing m_Pointers.
    pointers.swap(m_Pointers);
    for (auto& entry : pointers) {
        PointerEventData& data = entry.second;  // a plain reference: lambdas below capture it
        if (GameObject* press = data.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); },
                                                      "OnPointerUp");
        }
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); },
                                                    "OnEndDrag");
        }
    }
    // Pending input is left for the next system in line and dropped only when there is none.
    if (!GetCurrent()) InputQueue().clear();
}

void UIEventSystem::Update() {
    if (GetCurrent() != this) return;
    ProcessQueuedInput();
}

}  // namespace Engine
