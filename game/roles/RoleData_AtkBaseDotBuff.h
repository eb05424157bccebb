#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Damage over time (fire, poison, bleed, frost): a buff of minus a share of the caster's
// buffed attack at the cast, for the rounds; nothing without rounds.
class RoleData_AtkBaseDotBuff : public RoleDataHandler {
public:
    // Data: a percent, optionally "#" and a round count. Null without a percent.
    [[nodiscard]] static std::unique_ptr<RoleData_AtkBaseDotBuff> Build(int dataType, std::string_view data, RoleBase* caster, const TDSkillConfig* conf);
    // The round count (0 when absent) and minus percent / 100 of the caster's buffed attack,
    // truncated. False without a percent.
    static bool DotNumbersOf(std::string_view data, RoleBase* caster, int& round, int& value);

    RoleData_AtkBaseDotBuff(int dataType, int round, int dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataType(dataType), m_Round(round), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    int m_DataType;  // a RuntimeDataTypeEnum value
    int m_Round;     // 0 when absent
    int m_DataNum;   // fixed at the cast
};

}  // namespace Fenmark::Game
