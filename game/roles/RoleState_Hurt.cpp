/*
 * Plays the hurt clip once and passes Back2Idle as its callback; Exit clears that callback, so a
 * hurt that is cut short cannot pull the role out of the state that replaced it.
 */
#include "game/roles/RoleState_Hurt.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDAnimationTable.h"

namespace Fenmark::Game {

void RoleState_Hurt::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (data && data->animSet()) PlayAnim(data->animSet()->hurt(), false, Halvern::Run<>(this, &RoleState_Hurt::Back2Idle));
}

void RoleState_Hurt::Exit(EntityBase* mgr) {
    RoleState::Exit(mgr);
    if (m_Mgr) m_Mgr->CleanAnimCallback();
}

void RoleState_Hurt::Back2Idle() { owner()->SetState(RoleStateEnum::Idle); }

}  // namespace Fenmark::Game
