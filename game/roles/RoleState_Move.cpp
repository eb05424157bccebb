/*
 * Starts the looping walk clip on entry; nothing here leaves the state, so the switch comes from
 * outside.
 */
#include "game/roles/RoleState_Move.h"

#include "game/roles/RoleData.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Move::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (data && data->animSet()) PlayAnim(data->animSet()->walk(), true);
}

}  // namespace Fenmark::Game
