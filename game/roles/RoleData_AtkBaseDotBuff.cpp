/*
 * Turns a percent and a round count into a buff whose value is frozen when the handler is built,
 * so later changes of the caster's attack do not alter it.
 */
#include "game/roles/RoleData_AtkBaseDotBuff.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_AtkBaseDotBuff> RoleData_AtkBaseDotBuff::Build(int dataType, std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    int round = 0;
    int value = 0;
    if (!DotNumbersOf(data, caster, round, value)) return nullptr;
    return std::make_unique<RoleData_AtkBaseDotBuff>(dataType, round, value, caster, conf);
}

// On false, round and value are left untouched.
bool RoleData_AtkBaseDotBuff::DotNumbersOf(std::string_view data, RoleBase* caster, int& round, int& value) {
    const std::vector<float> numbers = NumbersOf(data);
    if (numbers.empty()) return false;
    // Reads the plain buffed attack, without the temporary bonus or the normal damage rate.
    const int atk = caster && caster->baseData() ? caster->baseData()->buffedRTData.atk : 0;
    round = numbers.size() > 1 ? static_cast<int>(numbers[1]) : 0;
    // Negative because it takes hit points: 30 percent of 155 is 46.5, stored as -46.
    value = static_cast<int>(-(static_cast<double>(numbers[0]) / 100.0 * atk));
    return true;
}

bool RoleData_AtkBaseDotBuff::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    if (m_Round > 0) SendBuff(target, m_DataType, m_DataNum, m_Round);
    return true;
}

}  // namespace Fenmark::Game
