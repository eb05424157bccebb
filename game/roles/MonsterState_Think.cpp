/*
 * Picks the monster's next state directly in Enter: Cast, Attack or Wait, tested in that order.
 */
#include "game/roles/MonsterState_Think.h"

#include "game/roles/RoleData.h"
#include "game/roles/RoleFSMCompo.h"

namespace Fenmark::Game {

void MonsterState_Think::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    const RoleData* data = Data();
    if (!data) return;
    // Ids below 1 count as no cached skill.
    if (data->cachedSkillId() >= 1 && data->IsSkillCastBaseSatisfy()) {
        owner()->SetState(RoleStateEnum::Cast);
    } else if (data->IsReadyToAtk()) {
        owner()->SetState(RoleStateEnum::Attack);
    } else {
        SendActed();
        owner()->SetState(RoleStateEnum::Wait);
    }
}

}  // namespace Fenmark::Game
