#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// When the target is dead (or gone), raises the caster's normal-damage multiplier for some
// rounds (a buff AddNormalDmgRate); nothing without rounds.
class RoleData_KillAddDmgRatio : public RoleDataHandler {
public:
    // Data: a value, optionally "#" and a round count. Null without a value.
    [[nodiscard]] static std::unique_ptr<RoleData_KillAddDmgRatio> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_KillAddDmgRatio(int dataNum, int round, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_DataNum(dataNum), m_Round(round) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    int m_DataNum;
    int m_Round;  // 0 when absent
};

}  // namespace Fenmark::Game
