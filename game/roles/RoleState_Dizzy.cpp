/*
 * Starts the looping idle animation on enter, then reads the buffed dizzy flag on every Execute
 * and forces Idle once it is false; without role data it keeps waiting.
 */
#include "game/roles/RoleState_Dizzy.h"

#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Dizzy::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (data && data->animSet()) PlayAnim(data->animSet()->idle(), true);
}

void RoleState_Dizzy::Execute(EntityBase* mgr, float deltaTime) {
    RoleState::Execute(mgr, deltaTime);
    const RoleData* data = Data();
    if (data && !data->buffedRTData.isDizzy) owner()->SetState(RoleStateEnum::Idle, true);
}

}  // namespace Fenmark::Game
