#pragma once

#include "game/roles/RoleAttrCompo.h"

namespace Fenmark::Game {

// A hero takes no normal hit itself: it passes the same packet and caster on to the player,
// whose hit points are the fight team's. Buff ticks and energy changes are its own.
class FriendAttrCompo : public RoleAttrCompo {
public:
    void OnRoleNormalDmg(int key, const Halvern::EventParam& args) override;
    // A short step back and forth of the model.
    void PlayHitMove() override;
    void HandleSplash(const RoleDmgPac& pac) override { (void)pac; }
};

}  // namespace Fenmark::Game
