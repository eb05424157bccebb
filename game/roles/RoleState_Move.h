#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Walking: the walk loop until something else is asked for.
class RoleState_Move : public RoleState {
public:
    explicit RoleState_Move(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Move) {}

    void Enter(EntityBase* mgr) override;
};

}  // namespace Fenmark::Game
