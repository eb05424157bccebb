#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Stunned: the idle loop until the dizzy flag clears (then a forced Idle).
class RoleState_Dizzy : public RoleState {
public:
    explicit RoleState_Dizzy(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Dizzy) {}

    void Enter(EntityBase* mgr) override;
    void Execute(EntityBase* mgr, float deltaTime) override;
};

}  // namespace Fenmark::Game
