#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Heals the target by a share of its unbuffed maximum hit points.
class RoleData_RecoverHpRatio : public RoleDataHandler {
public:
    // Data: a percent. Null without one.
    [[nodiscard]] static std::unique_ptr<RoleData_RecoverHpRatio> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_RecoverHpRatio(float dataNum, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataNum(dataNum) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    float m_DataNum;  // the share (percent / 100)
};

}  // namespace Fenmark::Game
