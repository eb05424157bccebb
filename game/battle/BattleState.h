#pragma once

#include "game/battle/BattleStateEnum.h"
#include "game/roles/EntityBase.h"
#include "game/roles/EntityState.h"

#include <string>

namespace Fenmark::Game {

class BattleBase;
class BattleFSMCompo;

// The base of the fight's states: the slot it fills and the battle it drives (bound on first
// entry); entering writes the state's name to the log, leaving drops its listeners. Owned
// (shared) by the machine's factory; main thread only.
class BattleState : public EntityState<EntityBase> {
public:
    BattleState(BattleFSMCompo* owner, BattleStateEnum stateEnum);

    [[nodiscard]] std::string stateName() const override;
    void Enter(EntityBase* mgr) override;

    [[nodiscard]] BattleStateEnum CurrentStateEnum() const { return m_StateEnum; }
    [[nodiscard]] BattleFSMCompo* owner() const;

protected:
    BattleStateEnum m_StateEnum;
    BattleBase* m_Mgr = nullptr;  // the battle; it owns this state's machine and outlives it
};

// The cast is being built: waits for EventID::OnBattleLoaded of this battle, then Ready.
class BattleState_Loading : public BattleState {
public:
    explicit BattleState_Loading(BattleFSMCompo* owner) : BattleState(owner, BattleStateEnum::Loading) {}
    void Enter(EntityBase* mgr) override;
    void OnBattleLoaded(int key, const Halvern::EventParam& args);
};

// Places the heroes and the current wave, then Fighting at once.
class BattleState_Ready : public BattleState {
public:
    explicit BattleState_Ready(BattleFSMCompo* owner) : BattleState(owner, BattleStateEnum::Ready) {}
    void Enter(EntityBase* mgr) override;
};

// The move to the next wave: when EventID::OnBattleProgressed comes the wave index rises
// (the last wave opens the boss banner) and Ready places it.
class BattleState_Forward : public BattleState {
public:
    explicit BattleState_Forward(BattleFSMCompo* owner) : BattleState(owner, BattleStateEnum::Forward) {}
    void Enter(EntityBase* mgr) override;
    void OnBattleProgressed(int key, const Halvern::EventParam& args);
};

// The last wave is empty: EventID::OnGameEnd, once. Final.
class BattleState_End : public BattleState {
public:
    explicit BattleState_End(BattleFSMCompo* owner) : BattleState(owner, BattleStateEnum::End) {}
    void Enter(EntityBase* mgr) override;
};

}  // namespace Fenmark::Game
