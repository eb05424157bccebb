/*
 * Registers for one event id between Start and Stop, and latches readiness when that event
 * arrives.
 */
#include "guide/core/EventTrigger.h"

#include "framework/core/EventSystem.h"
#include "guide/core/GuideEnumTypes.h"

namespace Halvern {

EventTrigger::~EventTrigger() { Stop(); }

void EventTrigger::SetParam(const GuideArgs& args) {
    if (!args) return;
    GuideEnumTypes::ReadMember(args, m_TypeName, m_EnumName, m_EventID);
}

void EventTrigger::Start(const Listener& listener) {
    m_Listener = listener;
    // A second start swaps the listener but keeps the single registration.
    if (m_IsRegistered) return;
    m_IsRegistered = EventSystem::S().Register(m_EventID, OnEvent(this, &EventTrigger::HandleEvent));
}

void EventTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    EventSystem::S().UnRegister(m_EventID, OnEvent(this, &EventTrigger::HandleEvent));
}

void EventTrigger::HandleEvent(int key, const EventParam& param) {
    (void)key;
    (void)param;
    // Set before the listener runs, so a listener that asks isReady already gets true.
    m_IsReady = true;
    if (m_Listener) m_Listener(true, this);
}

}  // namespace Halvern
