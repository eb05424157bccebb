#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// A hero asked to cast (its skill button with full energy): the skill sensor picks targets;
// with a castable skill cached the controls lock and the hero casts, otherwise it stays idle
// with its energy full. Owned by its machine's factory.
class FriendState_Think : public RoleState {
public:
    explicit FriendState_Think(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Think) {}

    void Enter(EntityBase* mgr) override;

protected:
    void OnThinkEnd() override;
};

}  // namespace Fenmark::Game
