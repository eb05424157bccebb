#pragma once

#include "game/roles/RoleData_PassiveBuff.h"

#include <memory>
#include <string_view>

namespace Fenmark::Game {

// A flag without a value ("Dizzy", "Paralysis", "Freeze"): a value change of 0, for good
// without rounds, else as a buff of that many rounds.
class RoleData_NoDataPassiveBuff : public RoleData_PassiveBuff {
public:
    // Data: a round count. Null without one.
    [[nodiscard]] static std::unique_ptr<RoleData_NoDataPassiveBuff> Build(int dataType, std::string_view data,
                                                                           RoleBase* caster,
                                                                           const TDSkillConfig* conf);

    RoleData_NoDataPassiveBuff(int dataType, int round, RoleBase* caster, const TDSkillConfig* conf)
        : RoleData_PassiveBuff(dataType, 0, round, caster, conf) {}
};

}  // namespace Fenmark::Game
