/*
 * Asks for the target's buffs to be removed by sending an event; no value set is changed here.
 */
#include "game/roles/RoleData_CleanBuff.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_CleanBuff> RoleData_CleanBuff::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    (void)data;
    // Needs no numbers, so unlike the percent effects it never returns null.
    return std::make_unique<RoleData_CleanBuff>(caster, conf);
}

bool RoleData_CleanBuff::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // The flag selects what goes: false for buffs, true for debuffs.
    if (target) RoleEvents::Send(EventID::OnBuffClean, {target->entityID(), false});
    return true;
}

}  // namespace Fenmark::Game
