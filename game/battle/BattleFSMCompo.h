#pragma once

#include "game/battle/BattleStateEnum.h"
#include "game/roles/EntityFSMCompo.h"

namespace Fenmark::Game {

class BattleState_Fighting;

// The fight's state machine: Loading, Ready, Fighting, Forward and End, one object each,
// Loading current once the component is added. Owned by the battle entity; main thread only.
class BattleFSMCompo : public EntityFSMCompo {
public:
    void InitComponent(EntityBase* owner) override;
    void Start() override {}

    // Switches unless the state is current already (then only logs), or when forced.
    void SetState(BattleStateEnum state, bool force = false);
    // Loading while no state is current.
    [[nodiscard]] BattleStateEnum curState() const;
    // The turn loop's state object (whether or not it is current).
    [[nodiscard]] BattleState_Fighting* fighting() const { return m_Fighting; }

private:
    BattleState_Fighting* m_Fighting = nullptr;  // owned by the machine's factory
};

}  // namespace Fenmark::Game
