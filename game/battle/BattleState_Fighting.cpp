/*
 * Runs one wave turn by turn, with events counting reports and Execute, called each frame,
 * deciding what follows. OnPlayerAttack adds to the number owed and OnRoleActed to the number
 * given; when they meet, Execute schedules the monster phase. There NextMonster hands out one turn
 * at a time, called again by the monster's report, its death or the timeout, until EndMonsterPhase
 * starts a new turn. An empty wave leaves through ToNextBattle. ResetTurn starts each turn and, by
 * changing m_Turn, makes late reports and delayed starts of the old one void.
 */
#include "game/battle/BattleState_Fighting.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleMgr.h"
#include "game/core/EventID.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleEvents.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {

void BattleState_Fighting::Enter(EntityBase* mgr) {
    BattleState::Enter(mgr);
    RegisterEvent(EventID::OnRoleActed, Halvern::OnEvent(this, &BattleState_Fighting::OnRoleActed));
    RegisterEvent(EventID::OnPlayerAttack, Halvern::OnEvent(this, &BattleState_Fighting::OnPlayerAttack));
    ResetTurn();
    // Unlocked only after the reset, so attacks started in answer count for the new turn.
    SendEvent(EventID::OnCtrlLockChange, {false});
}

void BattleState_Fighting::ResetTurn() {
    m_TimeCounter = kMonsterPhaseDelay;
    m_WaitingPlayer = true;
    m_WaitingSeq = -1;
    m_PlayerAttackCount = 0;
    m_ActCount = 0;
    m_LstWaitAtkMonsters.clear();
    m_PendingActors.clear();
    m_IsPhaseScheduled = false;
    m_WaitSeconds = 0.f;
    ++m_Turn;
}

void BattleState_Fighting::OnPlayerAttack(int key, const Halvern::EventParam& args) {
    (void)key;
    int count = 0;
    if (args.empty() || !args[0].TryGet(count) || count <= 0 || !m_WaitingPlayer) return;
    // Added, not set: clears of 2 and 3 attacks in one turn make 5 reports to wait for.
    m_PlayerAttackCount += count;
    for (std::size_t i = 1; i < args.size(); ++i) {
        int id = -1;
        if (args[i].TryGet(id)) m_PendingActors.push_back(id);
    }
}

void BattleState_Fighting::OnRoleActed(int key, const Halvern::EventParam& args) {
    (void)key;
    RoleBase* role = args.empty() ? nullptr : RoleEvents::RoleOf(args[0]);
    if (!role) return;
    // Starts as the current turn, so a report without a number is accepted.
    int tag = m_Turn;
    if (args.size() > 1 && args[1].TryGet(tag) && tag != m_Turn) return;  // a report of an earlier turn
    const bool isPlayerSide = dynamic_cast<FriendBase*>(role) || dynamic_cast<PlayerBase*>(role);
    if (isPlayerSide && m_WaitingPlayer) {
        if (m_ActCount >= m_PlayerAttackCount) return;
        const auto it = std::find(m_PendingActors.begin(), m_PendingActors.end(), role->entityID());
        if (it != m_PendingActors.end()) {
            // Attacks may outnumber the named roles. With 3 attacks and roles {4, 5} named, one
            // report from another role is taken, since 3 exceeds 2; a second is dropped, because
            // the 2 still open belong to 4 and 5.
            m_PendingActors.erase(it);
        } else if (m_PlayerAttackCount - m_ActCount <= static_cast<int>(m_PendingActors.size())) {
            return;  // every outstanding report is owed by a named role, and this one owes none
        }
        ++m_ActCount;
        m_WaitSeconds = 0.f;
        return;
    }
    if (dynamic_cast<MonsterBase*>(role) && !m_WaitingPlayer && role->entityID() == m_WaitingSeq) NextMonster();
}

void BattleState_Fighting::Execute(EntityBase* mgr, float deltaTime) {
    BattleState::Execute(mgr, deltaTime);
    BattleMgr* battle = BattleMgr::Find();
    if (!battle) return;
    // The count must be above 0, or a turn in which the player has not acted yet would end at once
    // with 0 of 0.
    if (m_WaitingPlayer && m_PlayerAttackCount > 0 && m_ActCount >= m_PlayerAttackCount) {
        m_ActCount = 0;
        m_WaitingPlayer = false;
        m_TimeCounter = kMonsterPhaseDelay;
        m_WaitingSeq = -1;
        m_PlayerAttackCount = 0;
        m_PendingActors.clear();
        m_WaitSeconds = 0.f;
        if (battle->activeMonsters().empty()) {
            ToNextBattle();
            return;
        }
        m_IsPhaseScheduled = true;
        const int turn = m_Turn;
        const BattleBase* fight = m_Mgr;
        battle->CallLater(m_TimeCounter, [this, fight, turn] {
            // Only while this fight still runs (its states live with it) and its turn is the
            // same: a phase of a turn that is over (the wave moved on) does not start.
            BattleMgr* current = BattleMgr::Find();
            // Compared through the captured pointer before any member is read, since this state
            // may be gone when the delay ends.
            if (!current || !fight || current->CurBattle().get() != fight) return;
            if (m_Turn == turn && m_IsPhaseScheduled) StartMonsterPhase();
        });
    }
    // Also checked while reports are outstanding: the death of the last monster ends the wave
    // without waiting for them.
    if (battle->activeMonsters().empty()) {
        ToNextBattle();
        return;
    }
    // The monster whose turn it is died or left the fight: the next one goes.
    if (!m_WaitingPlayer && m_WaitingSeq != -1) {
        const auto it = std::find_if(m_LstWaitAtkMonsters.begin(), m_LstWaitAtkMonsters.end(),
                                     [this](const std::shared_ptr<MonsterBase>& m) { return m->entityID() == m_WaitingSeq; });
        if (it == m_LstWaitAtkMonsters.end() || !battle->IsMonsterInFight(it->get())) {
            NextMonster();
            return;
        }
    }
    // Time runs only while a report is owed. A player who is still thinking (0 of 0) and the pause
    // before the monster phase (no monster chosen) never time out.
    const bool isWaiting = (m_WaitingPlayer && m_ActCount < m_PlayerAttackCount) || (!m_WaitingPlayer && m_WaitingSeq != -1);
    if (!isWaiting) {
        m_WaitSeconds = 0.f;
        return;
    }
    m_WaitSeconds += Engine::Time::GetUnscaledDeltaTime();
    if (m_WaitSeconds >= kReportTimeout) ForceMissingReports();
}

void BattleState_Fighting::ForceMissingReports() {
    m_WaitSeconds = 0.f;
    if (m_WaitingPlayer) {
        std::string owed;
        for (int id : m_PendingActors) owed += (owed.empty() ? "" : ", ") + std::to_string(id);
        Engine::Log::w("BattleState_Fighting: {0} of {1} attacks did not report within {2} s (roles: {3}); counted as done",
                       m_PlayerAttackCount - m_ActCount, m_PlayerAttackCount, kReportTimeout, owed.empty() ? "-" : owed);
        // Only levels the counts; the next Execute sees them equal and goes on as after real
        // reports.
        m_ActCount = m_PlayerAttackCount;
        m_PendingActors.clear();
        return;
    }
    Engine::Log::w("BattleState_Fighting: monster {0} did not end its turn within {1} s; the next one goes", m_WaitingSeq,
                   kReportTimeout);
    NextMonster();
}

void BattleState_Fighting::StartMonsterPhase() {
    m_IsPhaseScheduled = false;
    BattleMgr* battle = BattleMgr::Find();
    // If the wave emptied during the pause, nothing starts here and Execute moves the battle on.
    if (!battle || battle->activeMonsters().empty()) return;
    // A copy: monsters leaving the fight do not disturb the walk, and NextMonster checks each one
    // again before its turn.
    m_LstWaitAtkMonsters = battle->activeMonsters();
    m_WaitingSeq = -1;
    NextMonster();
}

void BattleState_Fighting::NextMonster() {
    BattleMgr* battle = BattleMgr::Find();
    // Each monster gets the full timeout for itself.
    m_WaitSeconds = 0.f;
    // The one that just acted (or was passed over) leaves the list.
    if (m_WaitingSeq != -1) {
        const int done = m_WaitingSeq;
        std::erase_if(m_LstWaitAtkMonsters, [done](const std::shared_ptr<MonsterBase>& m) { return m->entityID() == done; });
        m_WaitingSeq = -1;
    }
    while (!m_LstWaitAtkMonsters.empty()) {
        // Its own reference, because a report from inside TakeMonsterTurn comes back into this
        // method and erases the list entry while the monster is still in use.
        const std::shared_ptr<MonsterBase> next = m_LstWaitAtkMonsters.front();
        if (!battle || !battle->IsMonsterInFight(next.get())) {
            m_LstWaitAtkMonsters.erase(m_LstWaitAtkMonsters.begin());
            continue;
        }
        // Set before the call, or a report arriving inside it would not match and be dropped.
        m_WaitingSeq = next->entityID();
        // A monster that reports inside the call has moved the phase on already.
        battle->TakeMonsterTurn(*next);
        return;
    }
    EndMonsterPhase();
}

void BattleState_Fighting::EndMonsterPhase() {
    // Reset before the round and the unlock are announced, so whatever they set off already
    // belongs to the new turn.
    ResetTurn();
    if (BattleMgr* battle = BattleMgr::Find()) battle->SetRound(battle->round() + 1);
    SendEvent(EventID::OnCtrlLockChange, {false});
}

void BattleState_Fighting::ToNextBattle() {
    // Comes before the state change and cancels a monster phase still on its way, which would
    // otherwise find its turn number unchanged.
    ResetTurn();
    BattleMgr* battle = BattleMgr::Find();
    if (battle && battle->IsLastProgress()) {
        owner()->SetState(BattleStateEnum::End);
    } else {
        owner()->SetState(BattleStateEnum::Forward);
        Engine::Log::e("要掉落东西了");
        SendEvent(EventID::OnGetNextBattleRedpack);
    }
    SendEvent(EventID::OnCtrlLockChange, {true});
}

}  // namespace Fenmark::Game
