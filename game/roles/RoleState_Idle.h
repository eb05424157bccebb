#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Standing: the idle loop; a hit (a packet below 0, not a heal) sends the role to Hurt.
class RoleState_Idle : public RoleState {
public:
    explicit RoleState_Idle(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Idle) {}

    void Enter(EntityBase* mgr) override;
    void OnRoleNormalDmg(int key, const Halvern::EventParam& args);
};

}  // namespace Fenmark::Game
