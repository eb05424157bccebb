#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

// Turns raw pointer input into UI events. Drivers (the headless test driver, the
// desktop window) queue presses, moves, releases, wheel turns and typed text; the
// current event system processes the queue at the start of the next frame's update,
// in order. Each pointer raycasts through every canvas (topmost hit first) and the
// events go to the nearest object at or above the hit that handles them:
//   press    -> pointer down (the press target), potential drag
//   move     -> begin drag once the pointer is a drag threshold away from the press,
//               then drag; a pointer that got that far no longer clicks
//   release  -> pointer up, click (when released over the press target), end drag
// Named to stay apart from the framework's own event bus. Main thread only.
class UIEventSystem : public Behaviour {
public:
    static constexpr int kExecutionOrder = -1000;  // input before every game script
    static constexpr int kMousePointerId = -1;

    // The enabled event system that processes input, or nullptr.
    [[nodiscard]] static UIEventSystem* GetCurrent();

    // --- input queue
    static void QueuePointerDown(Vector2 screenPosition, int pointerId = 0);
    static void QueuePointerMove(Vector2 screenPosition, int pointerId = 0);
    static void QueuePointerUp(Vector2 screenPosition, int pointerId = 0);
    static void QueueScroll(Vector2 screenPosition, Vector2 scrollDelta);
    static void QueueText(std::string typed);
    [[nodiscard]] static int GetQueuedCount();
    // Forgets queued input (a world reset does this).
    static void DropQueuedInput();
    // Processes what is queued now instead of in the next update.
    void ProcessQueuedInput();

    // --- raycasts
    // Every UI hit under the screen point, topmost first.
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    [[nodiscard]] static bool IsScreenPointOverUI(Vector2 screenPosition);
    // True while the pointer (a touch being held, or the mouse) is over a UI object.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const;
    // The same for any pointer.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    [[nodiscard]] const PointerEventData* GetPointerEventData(int pointerId) const;

    // --- settings and selection
    [[nodiscard]] int GetPixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels < 0 ? 0 : pixels; }
    [[nodiscard]] GameObject* GetCurrentSelectedGameObject() const { return m_Selected.Get(); }
    void SetSelectedGameObject(GameObject* go) { m_Selected = go; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class InputKind { kDown, kMove, kUp, kScroll, kText };
    struct QueuedInput {
        InputKind kind;
        int pointerId;
        Vector2 position;
        Vector2 scrollDelta;
        std::string text;
    };
    static void Queue(QueuedInput input);
    static std::vector<QueuedInput>& InputQueue();

    void ProcessDown(int pointerId, Vector2 position);
    void ProcessMove(int pointerId, Vector2 position);
    void ProcessUp(int pointerId, Vector2 position);
    void ProcessScroll(Vector2 position, Vector2 delta);
    void UpdateRaycast(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    [[nodiscard]] bool IsBeyondThreshold(const PointerEventData& data) const;

    std::map<int, PointerEventData> m_Pointers;  // pointers pressed now, and the mouse
    std::vector<RaycastResult> m_RaycastScratch;
    Ref<GameObject> m_Selected;
    int m_PixelDragThreshold = 10;
};

}  // namespace Engine
