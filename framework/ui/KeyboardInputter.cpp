/*
 * Turns the polled state of keys into begin, press and end callbacks. AfterFrameUpdate polls the
 * monitors, and each compares its key with the state remembered from its previous poll, so one
 * poll runs at most one callback.
 */
#include "framework/ui/KeyboardInputter.h"

namespace Halvern {

KeyboardInputter::KeyCodeMonitor::KeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press)
    : m_BeginDelegate(std::move(begin)),
      m_EndDelegate(std::move(end)),
      m_PrecessingDelegate(std::move(press)),
      m_KeyCode(code) {}

void KeyboardInputter::KeyCodeMonitor::Poll() {
    const bool isHeld = Engine::Input::GetKey(m_KeyCode);
    // The poll that finds the key newly down runs only the begin callback. A key held for three
    // polls and up at the fourth gives begin, press, press, end.
    if (isHeld && !m_IsPrecessing) {
        m_IsPrecessing = true;
        if (!m_BeginDelegate.IsEmpty()) m_BeginDelegate();
    } else if (isHeld) {
        if (!m_PrecessingDelegate.IsEmpty()) m_PrecessingDelegate();
    } else if (m_IsPrecessing) {
        m_IsPrecessing = false;
        if (!m_EndDelegate.IsEmpty()) m_EndDelegate();
    }
}

void KeyboardInputter::RegisterKeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press) {
    AddKeyCodeMonitor(code, std::move(begin), std::move(end), std::move(press));
}

void KeyboardInputter::AddKeyCodeMonitor(Engine::KeyCode code, Run<> begin, Run<> end, Run<> press) {
    m_MonitorList.push_back(std::make_unique<KeyCodeMonitor>(code, std::move(begin), std::move(end), std::move(press)));
}

void KeyboardInputter::AfterFrameUpdate() {
    // Monitors keep their remembered state while polling is off, so a key released meanwhile gets
    // its end callback at the first poll after enabling.
    if (!m_IsEnable) return;
    // A callback may release the list: walk by index and stop when it is gone.
    for (std::size_t i = m_MonitorList.size(); i-- > 0;) {
        if (i >= m_MonitorList.size()) continue;
        m_MonitorList[i]->Poll();
    }
}

}  // namespace Halvern
