/*
 * Takes energy from the target by event rather than by changing it here, so the listener does the
 * actual subtraction.
 */
#include "game/roles/RoleData_ReduceEnergy.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_ReduceEnergy> RoleData_ReduceEnergy::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return nullptr;
    return std::make_unique<RoleData_ReduceEnergy>(static_cast<int>(numbers[0]), caster, conf);
}

bool RoleData_ReduceEnergy::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // The sign flips here: data "3" is sent as -3. A null target sends nothing, yet the handler
    // still returns true.
    if (target) RoleEvents::Send(EventID::OnRoleEnergyDmg, {target->entityID(), -m_DataNum});
    return true;
}

}  // namespace Fenmark::Game
