/*
 * Each call changes its counter before it sends the shield event, so a handler that reads the
 * count sees the new value.
 */
#include "game/roles/RoleRuntimeData.h"

#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

void RoleRuntimeData::AddShieldAttack(RoleBase* role, int count) {
    shieldAttack += count;
    RoleEvents::SendShieldAdd("atk", role);
}

void RoleRuntimeData::AddShieldSkill(RoleBase* role, int count) {
    shieldSkill += count;
    RoleEvents::SendShieldAdd("skill", role);
}

}  // namespace Fenmark::Game
