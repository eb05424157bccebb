#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/TSingleton.h"

#include <vector>

namespace Engine {
struct Gesture;
}

namespace Fenmark::Game {

class IInputObserver;

// Passes the touch-gesture package's touches on to the registered observers, in
// registration order. Observers are borrowed: each removes itself when it is disabled.
// Lives for the whole process; the battle scene turns it on when it loads and off when it
// is left. Main thread only.
class InputMgr : public Halvern::TSingleton<InputMgr> {
public:
    // --- gestures
    // Listens to touch start, down, up, drag, long tap and swipe (again after a world reset).
    void Init();
    void DeInit();

    // --- observers (each at most once)
    void AddTouchObserver(IInputObserver* observer);
    void RemoveTouchObserver(IInputObserver* observer);
    [[nodiscard]] int observerCount() const { return static_cast<int>(m_TouchObservers.size()); }

    // --- settings
    [[nodiscard]] bool IsDragEnabled() const { return m_IsDragEnabled; }
    void SetIsDragEnabled(bool isEnabled) { m_IsDragEnabled = isEnabled; }
    [[nodiscard]] bool LongTimeNoTouch() const { return m_LongTimeNoTouch; }
    void CheckLongTimeNoTouch(int) { m_LongTimeNoTouch = true; }
    [[nodiscard]] Engine::DateTime lastTouchTime() const { return m_Time; }

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchDown(const Engine::Gesture& gesture);
    void OnTouchUp(const Engine::Gesture& gesture);
    void OnDrag(const Engine::Gesture& gesture);
    void OnSwipe(const Engine::Gesture& gesture);
    void OnLongTap(const Engine::Gesture& gesture);

    std::vector<IInputObserver*> m_TouchObservers;  // borrowed; registration order
    bool m_IsTouchStartFromUI = false;              // passed to drag observers; nothing sets it
    bool m_IsDragEnabled = true;
    bool m_LongTimeNoTouch = false;
    int m_TimerId = -1;                             // kept from the game's record; unused
    Engine::DateTime m_Time;                        // local time of the last touch down
};

}  // namespace Fenmark::Game
