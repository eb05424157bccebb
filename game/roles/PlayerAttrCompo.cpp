/*
 * Runs the base intake and sends the hurt event on a negative change, so heals pass silently;
 * callers get 0 whatever the change was.
 */
#include "game/roles/PlayerAttrCompo.h"

#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

int PlayerAttrCompo::HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster) {
    const int change = RoleAttrCompo::HandleRoleReceiveDmg(dmgPac, caster);
    if (change < 0) RoleEvents::Send(EventID::OnPlayerHurt, {});
    return 0;
}

}  // namespace Fenmark::Game
