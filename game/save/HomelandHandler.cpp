/*
 * Connects one building record to the game's event bus and turns broadcasts into calls on that
 * record. The record owns its handler, and the handler holds a plain pointer back, which has to be
 * re-aimed whenever the record moves. Events go out to all registered handlers, so the callbacks
 * first check the record's state or key before acting.
 */
#include "game/save/HomelandHandler.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/save/HomelandData.h"
#include "game/save/SaveEvents.h"

#include <string>

namespace Fenmark::Game {

// Leaves the bus before the callbacks are destroyed, so no event can reach a dead handler.
HomelandHandler::~HomelandHandler() { UnRegisterEvent(); }

void HomelandHandler::RegisterEvent() {
    // Makes a repeated call harmless; without it the same callbacks would be registered again.
    if (m_IsRegistered) return;
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnUnlockBuilding, m_OnUnlock);
    bus.Register(EventID::OnProduceSourceOnline, m_OnOnline);
    bus.Register(EventID::OnProduceSourceOffline, m_OnOffline);
    bus.Register(EventID::OnStartBuild, m_OnStartBuild);
    m_IsRegistered = true;
}

void HomelandHandler::UnRegisterEvent() {
    if (!m_IsRegistered) return;
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnUnlockBuilding, m_OnUnlock);
    bus.UnRegister(EventID::OnProduceSourceOnline, m_OnOnline);
    bus.UnRegister(EventID::OnProduceSourceOffline, m_OnOffline);
    bus.UnRegister(EventID::OnStartBuild, m_OnStartBuild);
    m_IsRegistered = false;
}

// An upgrading building counts as producing. Storehouses pass too and are turned away in
// ProduceStep.
bool HomelandHandler::IsProducingNow() const {
    return m_Recorder != nullptr && m_Recorder->state != HomelandData::kStateLocked &&
           m_Recorder->state != HomelandData::kStateFull;
}

void HomelandHandler::OnUnlockBuilding(int /*key*/, const Halvern::EventParam& args) {
    if (m_Recorder == nullptr || args.empty() || m_Recorder->state != HomelandData::kStateLocked) return;
    if (args[0].ToString() == m_Recorder->type) m_Recorder->Unlock();
}

void HomelandHandler::OnProduceSourceOnline(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (IsProducingNow()) m_Recorder->ProduceSourceOnline();
}

void HomelandHandler::OnProduceSourceOffline(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (IsProducingNow()) m_Recorder->ProduceSourceOffline();
}

// Acts as a check for finished upgrades: a building with time left returns without a sound. The
// level is already raised when the events go out.
void HomelandHandler::OnStartBuild(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (m_Recorder == nullptr || m_Recorder->state != HomelandData::kStateUpgrading) return;
    if (!m_Recorder->ChenckBuildOver(false)) return;
    // Copied so that both events carry the same key, whatever their receivers do to the record.
    const std::string type = m_Recorder->type;
    SaveEvents::Send(EventID::OnOverBuild, {Engine::Value(type)});
    SaveEvents::Send(EventID::OnRefreshBuilding, {Engine::Value(type)});
    SaveEvents::Send(EventID::OnCheckCanUpgrade);
}

// The record is set before registering, so the first event already finds it.
void HomelandHandler::RegisterHandler(HomelandData* data) {
    m_Recorder = data;
    RegisterEvent();
}

// Stops the events only; the record pointer stays set.
void HomelandHandler::UnRegisterHandler() { UnRegisterEvent(); }

}  // namespace Fenmark::Game
