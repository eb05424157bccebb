#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Hurts the target by a share of the caster's current attack, shaking the camera.
class RoleData_AtkDmgRatio : public RoleDataHandler {
public:
    // Data: a percent. Null without one.
    [[nodiscard]] static std::unique_ptr<RoleData_AtkDmgRatio> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_AtkDmgRatio(float dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    float m_DataNum;  // the share (percent / 100)
};

}  // namespace Fenmark::Game
