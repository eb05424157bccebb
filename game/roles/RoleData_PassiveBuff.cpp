/*
 * Applies a typed value either straight to the given value set or as a timed buff on the target.
 * The round count parsed in Build decides which path HandleData takes.
 */
#include "game/roles/RoleData_PassiveBuff.h"

#include "framework/core/Helper.h"
#include "game/roles/RoleDataHandleAnalyzer.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_PassiveBuff> RoleData_PassiveBuff::Build(int dataType, std::string_view data,
                                                                   RoleBase* caster, const TDSkillConfig* conf) {
    const std::vector<int> numbers = Halvern::Helper::String2ListInt(data, "#");
    if (numbers.empty()) return nullptr;
    // "15#3" becomes a buff of 15 for 3 rounds; "15" gets round 0 and changes rtData directly.
    const int round = numbers.size() > 1 ? numbers[1] : 0;
    return std::make_unique<RoleData_PassiveBuff>(dataType, numbers[0], round, caster, conf);
}

bool RoleData_PassiveBuff::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    if (m_Round <= 0) {
        RoleDataHandleAnalyzer::ChangeDataByType(target, m_DataType, rtData, m_DataNum, false);
        return true;
    }
    SendBuff(target, m_DataType, m_DataNum, m_Round);
    return true;
}

}  // namespace Fenmark::Game
