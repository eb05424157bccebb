/*
 * Asks the skill sensor on entry and picks the next state in OnThinkEnd: Cast needs a cached skill
 * id above 0 whose base conditions hold, and anything else, missing data included, gives Attack.
 */
#include "game/roles/RoleState_Think.h"

#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void RoleState_Think::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    AskSensor();
}

void RoleState_Think::OnThinkEnd() {
    const RoleData* data = Data();
    const bool canCast = data && data->cachedSkillId() > 0 && data->IsSkillCastBaseSatisfy();
    owner()->SetState(canCast ? RoleStateEnum::Cast : RoleStateEnum::Attack);
}

}  // namespace Fenmark::Game
