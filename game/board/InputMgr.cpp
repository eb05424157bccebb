/*
 * Binds this object's handlers to the static touch events and passes each gesture on to the
 * observers. Init and DeInit switch the binding on and off, while the observer list is kept apart
 * from it, so observers may register before or after Init. Drags are the one gesture a setting can
 * hold back.
 */
#include "game/board/InputMgr.h"

#include "engine/input/TouchGestures.h"
#include "engine/base/WallClock.h"
#include "game/board/IInputObserver.h"

#include <algorithm>

namespace Fenmark::Game {

void InputMgr::Init() {
    DeInit();  // never twice on one event
    Engine::TouchGestures::OnTouchStart.Add(this, &InputMgr::OnTouchStart);
    Engine::TouchGestures::OnTouchDown.Add(this, &InputMgr::OnTouchDown);
    Engine::TouchGestures::OnTouchUp.Add(this, &InputMgr::OnTouchUp);
    Engine::TouchGestures::OnDrag.Add(this, &InputMgr::OnDrag);
    Engine::TouchGestures::OnLongTap.Add(this, &InputMgr::OnLongTap);
    Engine::TouchGestures::OnSwipe.Add(this, &InputMgr::OnSwipe);
    (void)m_TimerId;
}

// Must name the same six events as Init: one left out here would be bound twice after the next
// Init and deliver its gesture twice.
void InputMgr::DeInit() {
    Engine::TouchGestures::OnTouchStart.Remove(this, &InputMgr::OnTouchStart);
    Engine::TouchGestures::OnTouchDown.Remove(this, &InputMgr::OnTouchDown);
    Engine::TouchGestures::OnTouchUp.Remove(this, &InputMgr::OnTouchUp);
    Engine::TouchGestures::OnDrag.Remove(this, &InputMgr::OnDrag);
    Engine::TouchGestures::OnLongTap.Remove(this, &InputMgr::OnLongTap);
    Engine::TouchGestures::OnSwipe.Remove(this, &InputMgr::OnSwipe);
}

// Null and duplicates are ignored, so an observer that is enabled twice still gets each touch
// once.
void InputMgr::AddTouchObserver(IInputObserver* observer) {
    if (!observer || std::find(m_TouchObservers.begin(), m_TouchObservers.end(), observer) != m_TouchObservers.end()) {
        return;
    }
    m_TouchObservers.push_back(observer);
}

void InputMgr::RemoveTouchObserver(IInputObserver* observer) { std::erase(m_TouchObservers, observer); }

// Each pass walks a copy: an observer may remove itself while it handles the touch.
void InputMgr::OnTouchStart(const Engine::Gesture& gesture) {
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_TouchStart(gesture);
}

void InputMgr::OnTouchDown(const Engine::Gesture& gesture) {
    // Stored before the observers run, so one that asks for lastTouchTime already gets this touch.
    m_Time = Engine::WallClock::Now();
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_TouchDown(gesture);
}

void InputMgr::OnTouchUp(const Engine::Gesture& gesture) {
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_TouchUp(gesture);
}

void InputMgr::OnDrag(const Engine::Gesture& gesture) {
    // Swipes and long taps still get through while dragging is off.
    if (!m_IsDragEnabled) return;
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_Drag(gesture, m_IsTouchStartFromUI);
}

void InputMgr::OnSwipe(const Engine::Gesture& gesture) {
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_Swipe(gesture);
}

void InputMgr::OnLongTap(const Engine::Gesture& gesture) {
    for (IInputObserver* observer : std::vector(m_TouchObservers)) observer->On_LongTap(gesture);
}

}  // namespace Fenmark::Game
