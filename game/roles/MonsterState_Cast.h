#pragma once

#include "game/roles/RoleState_Cast.h"

namespace Fenmark::Game {

// A monster casts its cached skill unless the player's skill shield silences it (the skill
// stays cached for the next turn); a melee skill steps half way to the player. The turn ends
// with EventID::OnSkillCasted (answered by the monster with EventID::OnRoleActed). Owned by
// its machine's factory.
class MonsterState_Cast : public RoleState_Cast {
public:
    static constexpr float kApproachShare = 0.5f;

    explicit MonsterState_Cast(RoleFSMCompo* owner) : RoleState_Cast(owner, -1) {}

    void Enter(EntityBase* mgr) override;

protected:
    void OnCastMoment() override;

private:
    // Silenced or nothing to cast: back to Idle and the turn is over.
    void CastNothing();
};

}  // namespace Fenmark::Game
