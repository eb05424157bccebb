#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// Dying: the role leaves the wave at once, then the death animation and Die2Destroy (at once
// when the animation is missing). Final.
class RoleState_Die : public RoleState {
public:
    explicit RoleState_Die(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Die) {}

    void Enter(EntityBase* mgr) override;
    // At the end of the death animation; the monster's death ends its entity here.
    virtual void Die2Destroy() {}

protected:
    // Once the role has left the wave, before the death animation starts.
    virtual void OnDeath() {}
};

}  // namespace Fenmark::Game
