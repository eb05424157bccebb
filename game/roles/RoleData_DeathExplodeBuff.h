#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Makes the target explode when it dies: a buff DeathExplode of minus a share of the caster's
// buffed attack at the cast, for the rounds; nothing without rounds.
class RoleData_DeathExplodeBuff : public RoleDataHandler {
public:
    // Data: a percent, optionally "#" and a round count. Null without a percent.
    [[nodiscard]] static std::unique_ptr<RoleData_DeathExplodeBuff> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_DeathExplodeBuff(int round, int dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_Round(round), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    int m_Round;    // 0 when absent
    int m_DataNum;  // fixed at the cast
};

}  // namespace Fenmark::Game
