#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Hurt once, then back to Idle; left early, it never goes back by itself.
class RoleState_Hurt : public RoleState {
public:
    explicit RoleState_Hurt(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Hurt) {}

    void Enter(EntityBase* mgr) override;
    void Exit(EntityBase* mgr) override;
    void Back2Idle();
};

}  // namespace Fenmark::Game
