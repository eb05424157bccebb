/*
 * The plain states of the fight and the path between them: Loading waits for its battle's event,
 * Ready places the cast and passes straight on to Fighting, Forward waits for the wave step and
 * returns to Ready, and End announces the result. The waiting states register their listener on
 * entry and change state from inside the handler.
 */
#include "game/battle/BattleState.h"

#include "engine/base/Log.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

BattleState::BattleState(BattleFSMCompo* owner, BattleStateEnum stateEnum)
    : EntityState<EntityBase>(owner), m_StateEnum(stateEnum) {}

std::string BattleState::stateName() const { return "BattleState_" + Engine::EnumName(m_StateEnum); }

void BattleState::Enter(EntityBase* mgr) {
    EntityState<EntityBase>::Enter(mgr);
    // Bound once and kept for later entries. An entity that is not a BattleBase leaves it null,
    // and Loading then never moves on.
    if (!m_Mgr) m_Mgr = dynamic_cast<BattleBase*>(mgr);
    Engine::Log::i(stateName());
}

BattleFSMCompo* BattleState::owner() const { return static_cast<BattleFSMCompo*>(m_Owner); }

// --- Loading

void BattleState_Loading::Enter(EntityBase* mgr) {
    BattleState::Enter(mgr);
    RegisterEvent(EventID::OnBattleLoaded, Halvern::OnEvent(this, &BattleState_Loading::OnBattleLoaded));
}

void BattleState_Loading::OnBattleLoaded(int key, const Halvern::EventParam& args) {
    (void)key;
    if (m_Mgr && GameExtensions::IsSameEntity(m_Mgr->entityID(), args)) owner()->SetState(BattleStateEnum::Ready);
}

// --- Ready

void BattleState_Ready::Enter(EntityBase* mgr) {
    BattleState::Enter(mgr);
    if (BattleMgr* battle = BattleMgr::Find()) {
        battle->AllocateFriends();
        battle->AllocateMonsters();
    }
    owner()->SetState(BattleStateEnum::Fighting);
}

// --- Forward

void BattleState_Forward::Enter(EntityBase* mgr) {
    BattleState::Enter(mgr);
    RegisterEvent(EventID::OnBattleProgressed, Halvern::OnEvent(this, &BattleState_Forward::OnBattleProgressed));
    // Called after the listener is in place, so an event sent from within this call would still be
    // heard.
    if (BattleMgr* battle = BattleMgr::Find()) battle->ToNextBattle();
}

void BattleState_Forward::OnBattleProgressed(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    BattleMgr* battle = BattleMgr::Find();
    if (!battle) return;
    battle->SetProgress(battle->progress() + 1);
    // Tested after the index has risen, so the question is about the wave Ready is going to place,
    // not the one just cleared.
    if (battle->IsLastProgress()) {
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
            ui->OpenTopPanel(UIID::BattleHintPanel, nullptr, Halvern::EventParam{Enum_BattleHintType::HintBoss});
        }
    }
    owner()->SetState(BattleStateEnum::Ready);
}

// --- End

void BattleState_End::Enter(EntityBase* mgr) {
    BattleState::Enter(mgr);
    SendEvent(EventID::OnGameEnd);
}

}  // namespace Fenmark::Game
