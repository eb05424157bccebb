#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// The end of a monster turn that did not cast: the skill sensor thinks, and a skill that became
// ready is announced (warning mark, "S" on the info bar) to be cast next turn; then Idle.
// Owned by its machine's factory.
class MonsterState_Wait : public RoleState {
public:
    explicit MonsterState_Wait(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Wait) {}

    void Enter(EntityBase* mgr) override;

protected:
    void OnThinkEnd() override;
};

}  // namespace Fenmark::Game
