#pragma once

#include "game/roles/RoleAttrCompo.h"

namespace Fenmark::Game {

// A monster's intake: the element rule weighs every hit, a hurt model blinks, and an energy
// change tells the skill warning whether the chosen skill is ready.
class MonsterAttrCompo : public RoleAttrCompo {
public:
    int HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster) override;
    void OnRoleEnergyDmg(int key, const Halvern::EventParam& args) override;
};

}  // namespace Fenmark::Game
