#pragma once

#include "game/roles/RoleState_Cast.h"

namespace Fenmark::Game {

// A hero casts its cached skill; a melee skill steps most of the way to the mean position of
// the monsters it targets. EventID::OnSkillCasted from the hero gives the board back. Owned by
// its machine's factory.
class FriendState_Cast : public RoleState_Cast {
public:
    static constexpr float kApproachShare = 0.65f;

    explicit FriendState_Cast(RoleFSMCompo* owner) : RoleState_Cast(owner, +1) {}

    void Enter(EntityBase* mgr) override;

protected:
    void OnShowSkill() override;
};

}  // namespace Fenmark::Game
