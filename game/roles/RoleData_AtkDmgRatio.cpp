/*
 * Keeps only the share at build time and multiplies it by the caster's attack at each hit.
 */
#include "game/roles/RoleData_AtkDmgRatio.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_AtkDmgRatio> RoleData_AtkDmgRatio::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return nullptr;
    return std::make_unique<RoleData_AtkDmgRatio>(numbers[0] / 100.f, caster, conf);
}

bool RoleData_AtkDmgRatio::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // Read at the hit, so temporary bonuses and the normal damage rate count.
    const int atk = m_Src && m_Src->baseData() ? m_Src->baseData()->GetRealtimeAtk() : 0;
    // Data "150" with an attack of 200 sends -300.
    SendPac(target, -(m_DataNum * static_cast<float>(atk)), true);
    return true;
}

}  // namespace Fenmark::Game
