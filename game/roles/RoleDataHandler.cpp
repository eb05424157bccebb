/*
 * Gives the concrete effects their shared tools: parsing a data entry into numbers, and packing a
 * buff or a damage packet into an event addressed to the receiver's entity id. Hit points and buff
 * tables are not touched here; the change is left to whoever handles the event.
 */
#include "game/roles/RoleDataHandler.h"

#include "framework/core/Helper.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDSkillConfigTable.h"

#include <utility>

namespace Fenmark::Game {

void RoleDataHandler::SendBuff(RoleBase* receiver, int dataType, int value, int round) const {
    if (!receiver) return;
    // Without a row the buff carries an empty effect name.
    const std::string_view eff = m_Conf ? m_Conf->buffEff() : std::string_view();
    auto buff = std::make_shared<RoleBuffInfo>(dataType, value, false, round, eff, 1);
    RoleEvents::Send(EventID::OnBuffAdd, {receiver->entityID(), Engine::Value(std::move(buff))});
}

void RoleDataHandler::SendPac(RoleBase* receiver, float value, bool shakeCam) const {
    if (!receiver) return;
    auto pac = std::make_shared<RoleDmgPac>();
    // Without a caster the packet still goes out, with source id -1 and no element.
    pac->srcRoleId = m_Src ? m_Src->entityID() : -1;
    // The sign is kept as given; damage effects pass a negative value.
    pac->dmgVal = value;
    pac->dmgType = m_Src && m_Src->baseData() ? m_Src->baseData()->attrType : RoleAttrType::None;
    pac->shakeCam = shakeCam;
    RoleEvents::Send(EventID::OnRoleNormalDmg,
                     {receiver->entityID(), Engine::Value(std::move(pac)), RoleEvents::RoleArg(m_Src)});
}

// "30#2" gives 30 and 2. Callers treat an empty result as a missing required number.
std::vector<float> RoleDataHandler::NumbersOf(std::string_view data) {
    std::vector<float> numbers = Halvern::Helper::String2ListFloat(data, "#");
    // A first part without a number ("", "#3") is no value at all.
    if (!numbers.empty() && (data.empty() || data.front() == '#')) numbers.clear();
    return numbers;
}

}  // namespace Fenmark::Game
