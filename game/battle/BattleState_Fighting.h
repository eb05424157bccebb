#pragma once

#include "game/battle/BattleState.h"

#include <memory>
#include <vector>

namespace Fenmark::Game {

class MonsterBase;

// The turn loop. The player's side acts first: a clear starts attacks (EventID::OnPlayerAttack
// names how many and which roles) and every one of them reports once (EventID::OnRoleActed);
// then, 0.5 s of real time later, the wave's living monsters act one after another, each when
// the one before has reported; after the last the round rises and the board unlocks. A wave
// without monsters leaves for the next wave (Forward) or ends the fight (End).
// Every turn has a number: a report that carries another turn's number, comes from a role that
// owes none, or arrives twice is dropped. A monster that died or left before its turn, or while
// it acts, is passed over. A report that does not come within kReportTimeout seconds of real
// time is logged and counted as given, so the board never stays locked. Owned by the battle's
// machine; main thread only.
class BattleState_Fighting : public BattleState {
public:
    static constexpr float kMonsterPhaseDelay = 0.5f;  // real seconds from the last report to the monsters
    static constexpr float kReportTimeout = 8.f;       // real seconds a started attack may take

    explicit BattleState_Fighting(BattleFSMCompo* owner) : BattleState(owner, BattleStateEnum::Fighting) {}

    void Enter(EntityBase* mgr) override;
    void Execute(EntityBase* mgr, float deltaTime) override;

    // args[0]: attacks the clear started; args[1..]: the entity ids of the roles that owe a report.
    void OnPlayerAttack(int key, const Halvern::EventParam& args);
    // args[0]: the role; args[1], when present: the turn the report belongs to.
    void OnRoleActed(int key, const Halvern::EventParam& args);

    // --- state (for the battle and tests)
    [[nodiscard]] int turn() const { return m_Turn; }
    [[nodiscard]] bool waitingPlayer() const { return m_WaitingPlayer; }
    [[nodiscard]] int waitingSeq() const { return m_WaitingSeq; }
    [[nodiscard]] int playerAttackCount() const { return m_PlayerAttackCount; }
    [[nodiscard]] int actCount() const { return m_ActCount; }
    [[nodiscard]] const std::vector<int>& pendingActors() const { return m_PendingActors; }

private:
    // The first five fields back to their start and a new turn number.
    void ResetTurn();
    void StartMonsterPhase();
    // The next monster of the wait list that is still in the fight takes its turn; none left
    // ends the phase.
    void NextMonster();
    void EndMonsterPhase();
    // The wave is empty: Forward (with the coin box) or End; the board stays locked.
    void ToNextBattle();
    // The watchdog: whatever is still owed is counted now.
    void ForceMissingReports();

    float m_TimeCounter = kMonsterPhaseDelay;
    bool m_WaitingPlayer = true;   // the player's side is acting
    int m_WaitingSeq = -1;         // entity id of the monster whose turn it is
    int m_PlayerAttackCount = 0;   // attacks this turn's clears started
    int m_ActCount = 0;            // of those, how many reported
    std::vector<std::shared_ptr<MonsterBase>> m_LstWaitAtkMonsters;  // monsters still to act
    std::vector<int> m_PendingActors;  // entity ids that still owe a report this turn
    int m_Turn = 0;                    // the turn's number, new at every reset
    bool m_IsPhaseScheduled = false;   // the monster phase's delayed start is on its way
    float m_WaitSeconds = 0.f;         // real seconds the current wait for a report has lasted
};

}  // namespace Fenmark::Game
