/*
 * Asks the skill sensor on entry and leaves for Idle in OnThinkEnd, announcing a castable skill on
 * the way.
 */
#include "game/roles/MonsterState_Wait.h"

#include "game/core/EventID.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void MonsterState_Wait::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    AskSensor();
}

void MonsterState_Wait::OnThinkEnd() {
    const RoleData* data = Data();
    // The same test MonsterState_Think uses to choose Cast, so the warning and the cast follow one
    // rule.
    if (data && data->cachedSkillId() >= 1 && data->IsSkillCastBaseSatisfy()) {
        RoleEvents::Send(EventID::OnMonsterBattleWarning, {EntityId(), true});
        RoleEvents::SendForEntity(EventID::OnRoleInfoUpdate, EntityId());
    }
    owner()->SetState(RoleStateEnum::Idle);
}

}  // namespace Fenmark::Game
