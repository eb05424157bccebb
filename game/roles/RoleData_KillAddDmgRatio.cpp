/*
 * Rewards a kill with a timed buff on the caster. Build parses the entry once, and HandleData
 * reads the target's hit points at the moment it runs, so an earlier handler must already have
 * dealt the damage.
 */
#include "game/roles/RoleData_KillAddDmgRatio.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_KillAddDmgRatio> RoleData_KillAddDmgRatio::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return nullptr;
    // Fractions are cut off: "20.7#2" gives 20 for 2 rounds. A lone "20" leaves 0 rounds, and
    // HandleData then sends no buff.
    const int round = numbers.size() > 1 ? static_cast<int>(numbers[1]) : 0;
    return std::make_unique<RoleData_KillAddDmgRatio>(static_cast<int>(numbers[0]), round, caster, conf);
}

bool RoleData_KillAddDmgRatio::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    if (target && target->baseData() && target->baseData()->hp() > 0) return true;
    if (m_Round > 0) SendBuff(m_Src, static_cast<int>(RuntimeDataTypeEnum::AddNormalDmgRate), m_DataNum, m_Round);
    return true;
}

}  // namespace Fenmark::Game
