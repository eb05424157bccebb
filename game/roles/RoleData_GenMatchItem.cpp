/*
 * Turns a skill's data entry into an event for the board. Build keeps the raw text unparsed, so
 * any entry is accepted, and HandleData leaves both the target and the value set alone.
 */
#include "game/roles/RoleData_GenMatchItem.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <vector>

namespace Fenmark::Game {

std::unique_ptr<RoleData_GenMatchItem> RoleData_GenMatchItem::Build(std::string_view data, RoleBase* caster, const TDSkillConfig* conf) {
    return std::make_unique<RoleData_GenMatchItem>(data, caster, conf);
}

bool RoleData_GenMatchItem::HandleData(RoleBase* target, RoleRuntimeData& rtData) {
    (void)rtData;
    (void)target;
    // Without a config row the event still goes out, with type 0 and empty extra parameters.
    const int type = m_Conf ? m_Conf->type() : 0;
    const std::string_view extra = m_Conf ? m_Conf->extraParams() : std::string_view();
    RoleEvents::Send(EventID::OnSkillGenItem, {type, m_StrDataParams, RoleEvents::RoleArg(m_Src), std::string(extra)});
    return true;
}

}  // namespace Fenmark::Game
