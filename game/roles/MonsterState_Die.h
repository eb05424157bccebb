#pragma once

#include "game/roles/RoleState_Die.h"

namespace Fenmark::Game {

// A monster's death: it leaves the wave (and the focus), a death-explosion buff blasts the
// others, the kill counts for the tasks; when the death animation ends its turn is over and it
// fades out. Owned by its machine's factory.
class MonsterState_Die : public RoleState_Die {
public:
    explicit MonsterState_Die(RoleFSMCompo* owner) : RoleState_Die(owner) {}

    void Die2Destroy() override;

protected:
    void OnDeath() override;
};

}  // namespace Fenmark::Game
