#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Dying: the death animation, then Die2Destroy; the role leaves the wave at once. Final.
class RoleState_Die : public RoleState {
public:
    explicit RoleState_Die(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Die) {}

    void Enter(EntityBase* mgr) override;
    // At the end of the death animation; the monster's death ends its entity here.
    virtual void Die2Destroy() {}
};

}  // namespace Fenmark::Game
