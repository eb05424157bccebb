/*
 * Builds the explosion buff with the same number rules as damage over time, sharing DotNumbersOf
 * so both read a data entry alike.
 */
#include "game/roles/RoleData_DeathExplodeBuff.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleData_AtkBaseDotBuff.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_DeathExplodeBuff> RoleData_DeathExplodeBuff::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    int round = 0;
    int value = 0;
    // "50#3" with a buffed attack of 200 gives 3 rounds and -100.
    if (!RoleData_AtkBaseDotBuff::DotNumbersOf(data, caster, round, value)) return nullptr;
    return std::make_unique<RoleData_DeathExplodeBuff>(round, value, caster, conf);
}

bool RoleData_DeathExplodeBuff::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    // Without a round count no buff is sent, though the result is still true.
    if (m_Round > 0) SendBuff(target, static_cast<int>(RuntimeDataTypeEnum::DeathExplode), m_DataNum, m_Round);
    return true;
}

}  // namespace Fenmark::Game
