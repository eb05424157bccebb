#include "guide/core/GuideTriggerHandler.h"

namespace Halvern {

GuideTriggerHandler::~GuideTriggerHandler() {
    // Triggers die with their handler; none may keep calling it.
    if (m_Trigger) {
        for (const std::unique_ptr<ITrigger>& trigger : *m_Trigger) trigger->Stop();
    }
}

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (!m_Trigger) {
            m_Trigger = GetTriggerArray();
            if (!m_Trigger) return false;
        }
        m_IsTracking = true;
        const ITrigger::Listener listener(this, &GuideTriggerHandler::OnTriggerEvent);
        // A trigger may report inside its Start and so run the whole step or guide to its end
        // (tracking stopped): the triggers after it are then not started.
        for (std::size_t i = 0; m_IsTracking && i < m_Trigger->size(); ++i) (*m_Trigger)[i]->Start(listener);
    }
    // A handler that ended inside its own start is not checked again, which would start it anew.
    if (m_IsTracking) CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!m_IsTracking) return;
    m_IsTracking = false;
    if (!m_Trigger) return;
    for (std::size_t i = 0; i < m_Trigger->size(); ++i) (*m_Trigger)[i]->Stop();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (!m_Trigger || m_Trigger->empty()) return;
    for (std::size_t i = 0; i < m_Trigger->size(); ++i) {
        if (!(*m_Trigger)[i]->isReady()) {
            OnAllTriggerEvent(false);
            return;
        }
    }
    OnAllTriggerEvent(true);
}

void GuideTriggerHandler::OnTriggerEvent(bool ready, ITrigger* trigger) {
    (void)ready;
    (void)trigger;
    CheckAllTriggerState();
}

}  // namespace Halvern
