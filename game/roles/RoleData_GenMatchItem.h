#pragma once

#include "game/roles/RoleDataHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Puts a skill's items on the board: EventID::OnSkillGenItem with the row's Type, the data
// text, the caster and the row's ExtraParams; the board places them and reports the cast.
class RoleData_GenMatchItem : public RoleDataHandler {
public:
    // Data: any text (the items to place).
    [[nodiscard]] static std::unique_ptr<RoleData_GenMatchItem> Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf);

    RoleData_GenMatchItem(std::string_view data, RoleBase* caster, const TDSkillConfig* conf)
        : RoleDataHandler(caster, conf), m_StrDataParams(data) {}

    bool HandleData(RoleBase* target, RoleRuntimeData& rtData) override;

private:
    std::string m_StrDataParams;  // the whole data entry
};

}  // namespace Fenmark::Game
