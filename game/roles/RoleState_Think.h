#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// A generic think (no role registers it; the kinds have their own): asks the skill sensor,
// then casts when a castable skill is cached, else attacks.
class RoleState_Think : public RoleState {
public:
    explicit RoleState_Think(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Think) {}

    void Enter(EntityBase* mgr) override;

protected:
    void OnThinkEnd() override;
};

}  // namespace Fenmark::Game
