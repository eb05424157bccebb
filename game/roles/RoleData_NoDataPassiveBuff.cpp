/*
 * Builds flag effects from a duration alone; the inherited HandleData applies them.
 */
#include "game/roles/RoleData_NoDataPassiveBuff.h"

#include "framework/core/Helper.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_NoDataPassiveBuff> RoleData_NoDataPassiveBuff::Build(int dataType, std::string_view data,
                                                                               RoleBase* caster,
                                                                               const TDSkillConfig* conf) {
    const std::vector<int> numbers = Halvern::Helper::String2ListInt(data, "#");
    if (numbers.empty()) return nullptr;
    // The first number is the round count here, not the value: "2" means value 0 for 2 rounds, "0"
    // an immediate change.
    return std::make_unique<RoleData_NoDataPassiveBuff>(dataType, numbers[0], caster, conf);
}

}  // namespace Fenmark::Game
