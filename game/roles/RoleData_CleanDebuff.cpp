/*
 * Counterpart of the buff removal, sending the same event with the opposite flag.
 */
#include "game/roles/RoleData_CleanDebuff.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_CleanDebuff> RoleData_CleanDebuff::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    (void)data;
    // Succeeds even for an empty data text, as nothing is parsed.
    return std::make_unique<RoleData_CleanDebuff>(caster, conf);
}

bool RoleData_CleanDebuff::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // True selects the debuffs. Without a target nothing is sent, yet the call still returns true.
    if (target) RoleEvents::Send(EventID::OnBuffClean, {target->entityID(), true});
    return true;
}

}  // namespace Fenmark::Game
