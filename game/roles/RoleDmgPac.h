#pragma once

#include "game/core/BattleEnums.h"

#include <string>

namespace Fenmark::Game {

// A hit or a heal on its way to a role: negative values hurt, 0 or more heal. Sent shared in
// event arguments; the damage intake rewrites the value (and, on an instant kill, the element),
// so a hit passed on (a hero's to the player) carries what the first intake left.
struct RoleDmgPac {
    int srcRoleId = -1;                        // entity id of the role that caused it
    float dmgVal = 0.f;
    bool isCrit = false;
    RoleAttrType dmgType = RoleAttrType::None; // None for buff ticks, heals over time, explosions
    std::string hitEff;                        // effect played on the target; empty for none
    bool shakeCam = false;                     // shake the battle camera when it hurts
};

}  // namespace Fenmark::Game
