/*
 * Connects a guide trigger to the event bus. Start keeps the listener and registers one handler; a
 * panel update then goes through Report, which hands isReady() to that listener, until Stop clears
 * both. m_IsRegistered mirrors the registration on the bus, so a repeated Stop does nothing there.
 */
#include "guide/core/PanelUpdateTrigger.h"

#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"

namespace Halvern {

PanelUpdateTrigger::~PanelUpdateTrigger() {
    // Stop is virtual; the base's own listener is what must not outlive the trigger.
    m_Listener = nullptr;
    if (m_IsRegistered) EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &PanelUpdateTrigger::HandlePanelUpdate));
}

void PanelUpdateTrigger::Start(const Listener& listener) {
    m_Listener = listener;
    // A second Start only swaps the listener; registering again could report one update twice.
    if (m_IsRegistered) return;
    m_IsRegistered =
        EventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(this, &PanelUpdateTrigger::HandlePanelUpdate));
}

void PanelUpdateTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    EventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(this, &PanelUpdateTrigger::HandlePanelUpdate));
}

void PanelUpdateTrigger::Report() {
    if (m_Listener) m_Listener(isReady(), this);
}

void PanelUpdateTrigger::HandlePanelUpdate(int key, const EventParam& param) {
    (void)key;
    (void)param;
    Report();
}

}  // namespace Halvern
