#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Heals the caster by a share of its buffed maximum hit points when the target is dead
// (or gone): placed after a damage handler, a killing blow heals.
class RoleData_KillRecoverHpRatio : public RoleDataHandler {
public:
    // Data: a percent. Null without one.
    [[nodiscard]] static std::unique_ptr<RoleData_KillRecoverHpRatio> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_KillRecoverHpRatio(float dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    float m_DataNum;  // the share (percent / 100)
};

}  // namespace Fenmark::Game
