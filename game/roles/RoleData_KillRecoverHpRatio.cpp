/*
 * Heals the caster once the target has no hit points left. Build stores the percent as a share,
 * and the maximum is read at each call, so buffs active then count.
 */
#include "game/roles/RoleData_KillRecoverHpRatio.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_KillRecoverHpRatio> RoleData_KillRecoverHpRatio::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return nullptr;
    // For example, "25" is stored as 0.25; with a buffed maximum of 800 the caster gets a heal of
    // 200.
    return std::make_unique<RoleData_KillRecoverHpRatio>(numbers[0] / 100.f, caster, conf);
}

bool RoleData_KillRecoverHpRatio::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    if (target && target->baseData() && target->baseData()->hp() > 0) return true;
    if (!m_Src || !m_Src->baseData()) return true;
    SendPac(m_Src, m_DataNum * static_cast<float>(m_Src->baseData()->buffedRTData.maxHp), false);
    return true;
}

}  // namespace Fenmark::Game
