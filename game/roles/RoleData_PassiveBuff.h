#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string_view>

namespace Fenmark::Game {

// A value change ("AddNormalDmgRate", "ShieldAttack", ...): with no round count it changes
// the given value set for good (a passive skill's unbuffed values, a hit's buffed ones until
// the next recomputation); with rounds it sends the target a buff of that kind.
class RoleData_PassiveBuff : public RoleDataHandler {
public:
    // Data: a value, optionally "#" and a round count. Null without a value.
    [[nodiscard]] static std::unique_ptr<RoleData_PassiveBuff> Build(int dataType, std::string_view data,
                                                                     RoleBase* caster, const TDSkillConfig* conf);

    RoleData_PassiveBuff(int dataType, int dataNum, int round, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataType(dataType), m_DataNum(dataNum), m_Round(round) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

protected:
    int m_DataType;  // a RuntimeDataTypeEnum value
    int m_DataNum;
    int m_Round;     // 0 or less: a change of the value set, not a buff
};

}  // namespace Fenmark::Game
