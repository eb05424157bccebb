#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Frozen: the pose stops (animation time scale 0) until the frozen flag clears.
class RoleState_Freeze : public RoleState {
public:
    explicit RoleState_Freeze(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Freeze) {}

    void Enter(EntityBase* mgr) override;
    void Execute(EntityBase* mgr, float deltaTime) override;
    void Exit(EntityBase* mgr) override;
};

}  // namespace Fenmark::Game
