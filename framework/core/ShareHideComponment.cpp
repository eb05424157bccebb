/*
 * Switches objects off when a share capture begins and on again when it ends, both handlers
 * passing the wanted state to SetTargetsActive.
 */
#include "framework/core/ShareHideComponment.h"

#include "engine/scene/GameObject.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"

namespace Halvern {

void ShareHideComponment::Awake() {
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin, OnEvent(this, &ShareHideComponment::OnCaptureBegin));
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, OnEvent(this, &ShareHideComponment::OnCaptureEnd));
}

void ShareHideComponment::OnDestroy() {
    // Mirrors Awake pair for pair: each handler is bound to this object, so a subscription added
    // there needs its removal here.
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureBegin, OnEvent(this, &ShareHideComponment::OnCaptureBegin));
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureEnd, OnEvent(this, &ShareHideComponment::OnCaptureEnd));
}

void ShareHideComponment::OnCaptureBegin(int /*key*/, const EventParam& /*param*/) { SetTargetsActive(false); }

void ShareHideComponment::OnCaptureEnd(int /*key*/, const EventParam& /*param*/) { SetTargetsActive(true); }

void ShareHideComponment::SetTargetsActive(bool isActive) {
    // Decided by the list's length: a list whose targets are all destroyed changes nothing and
    // does not fall back to the own object.
    if (m_Target.empty()) {
        GetGameObject()->SetActive(isActive);
        return;
    }
    for (auto it = m_Target.rbegin(); it != m_Target.rend(); ++it) {
        if (Engine::GameObject* target = it->Get()) target->SetActive(isActive);
    }
}

}  // namespace Halvern
