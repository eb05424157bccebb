#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Removes the target's debuffs (EventID::OnBuffClean with true).
class RoleData_CleanDebuff : public RoleDataHandler {
public:
    // Data: must exist; its text is not read.
    [[nodiscard]] static std::unique_ptr<RoleData_CleanDebuff> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_CleanDebuff(RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;
};

}  // namespace Fenmark::Game
