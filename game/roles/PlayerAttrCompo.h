#pragma once

#include "game/roles/RoleAttrCompo.h"

namespace Fenmark::Game {

// The player's intake: every damaging hit also tells the heroes the player was hurt
// (EventID::OnPlayerHurt); it reports no change of its own.
class PlayerAttrCompo : public RoleAttrCompo {
public:
    int HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster) override;
};

}  // namespace Fenmark::Game
