#include "framework/core/EventRegisterHelper.h"

#include <utility>

namespace Halvern {

EventRegisterHelper::~EventRegisterHelper() { UnRegisterAll(); }

void EventRegisterHelper::SetEventSystem(EventSystem* eventSystem) {
    // Pairs left on the old bus would outlive their owner's clean-up.
    if (eventSystem != m_EventSystem) UnRegisterAll();
    m_EventSystem = eventSystem;
}

void EventRegisterHelper::UnRegisterAll() {
    if (m_DataList.empty()) return;
    // Taken first, so a listener reached from here cannot make the walk read a changed list.
    std::vector<EventRegisterUnit> units = std::move(m_DataList);
    m_DataList.clear();
    if (!m_EventSystem) return;
    for (auto it = units.rbegin(); it != units.rend(); ++it) m_EventSystem->UnRegister(it->m_Key, it->m_Listener);
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace Halvern
