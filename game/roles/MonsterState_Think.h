#pragma once

#include "game/roles/RoleState.h"

namespace Fenmark::Game {

// A monster's decision at the start of its turn: a ready skill first, then an attack when its
// countdown has run out, otherwise its turn ends and it waits. Owned by its machine's factory.
class MonsterState_Think : public RoleState {
public:
    explicit MonsterState_Think(RoleFSMCompo* owner) : RoleState(owner, RoleStateEnum::Think) {}

    void Enter(EntityBase* mgr) override;
};

}  // namespace Fenmark::Game
