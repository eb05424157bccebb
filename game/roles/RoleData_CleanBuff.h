#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Removes the target's buffs (EventID::OnBuffClean with false).
class RoleData_CleanBuff : public RoleDataHandler {
public:
    // Data: must exist; its text is not read.
    [[nodiscard]] static std::unique_ptr<RoleData_CleanBuff> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_CleanBuff(RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;
};

}  // namespace Fenmark::Game
