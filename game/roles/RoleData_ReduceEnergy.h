#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Drains the target's energy: EventID::OnRoleEnergyDmg with minus the value.
class RoleData_ReduceEnergy : public RoleDataHandler {
public:
    // Data: an integer. Null without one.
    [[nodiscard]] static std::unique_ptr<RoleData_ReduceEnergy> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_ReduceEnergy(int dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    int m_DataNum;
};

}  // namespace Fenmark::Game
