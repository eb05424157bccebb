/*
 * Spends one of a dungeon's daily entries when an entry into that dungeon is reported.
 * RegisterHandler sets the record before it subscribes, and both subscriptions are made and
 * dropped together under one flag.
 */
#include "game/save/DungeonHandler.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/save/DungeonData.h"

namespace Fenmark::Game {

// In a destructor the virtual call resolves to this class's own version, even for a derived
// handler.
DungeonHandler::~DungeonHandler() { UnRegisterEvent(); }

void DungeonHandler::RegisterEvent() {
    if (m_IsRegistered) return;
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnGameLevelUp, m_OnTrigger);
    bus.Register(EventID::OnEnterDungeon, m_OnEnter);
    m_IsRegistered = true;
}

void DungeonHandler::UnRegisterEvent() {
    if (!m_IsRegistered) return;
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnGameLevelUp, m_OnTrigger);
    bus.UnRegister(EventID::OnEnterDungeon, m_OnEnter);
    m_IsRegistered = false;
}

void DungeonHandler::OnEventTrigger(int /*key*/, const Halvern::EventParam& /*args*/) {}

void DungeonHandler::OnEnterDungeon(int /*key*/, const Halvern::EventParam& args) {
    int subId = 0;
    if (m_Recorder == nullptr || args.empty() || !args[0].TryGet(subId)) return;
    // Every listening handler hears each report, hence the id check. With no entries left
    // UseDailyNum changes nothing, so its result can be dropped.
    if (subId == m_Recorder->subId) (void)m_Recorder->UseDailyNum();
}

void DungeonHandler::RegisterHandler(DungeonData* recorder) {
    m_Recorder = recorder;
    RegisterEvent();
}

void DungeonHandler::UnRegisterHandler() { UnRegisterEvent(); }

}  // namespace Fenmark::Game
