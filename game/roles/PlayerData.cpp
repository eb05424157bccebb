/*
 * Fills the player's runtime values from its row and the team's hit points, and reports later
 * hit-point changes. originRTData is the base set, buffedRTData the working copy made from it.
 */
#include "game/roles/PlayerData.h"

#include "engine/scene/Transform.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDPlayerConfigTable.h"

namespace Fenmark::Game {

PlayerData::PlayerData(PlayerBase* role, const TDPlayerConfig* conf, int friendsHp)
    : RoleData(role), m_Conf(conf), m_FriendsHp(friendsHp) {}

void PlayerData::SetHp(int value) {
    RoleData::SetHp(value);
    // Sends hp() as read back from the base class, not the value passed in.
    RoleEvents::Send(EventID::OnPlayerHpUpdate, {hp(), buffedRTData.maxHp});
}

void PlayerData::InitFromConf() {
    RoleData::InitFromConf();
    RoleRuntimeData origin;
    // A row with 500 and a team with 1200 give 1700; without a row the team's points alone count.
    origin.maxHp = (m_Conf ? m_Conf->hp() : 0) + m_FriendsHp;
    origin.hp = origin.maxHp;
    origin.atk = m_Conf ? m_Conf->atk() : 0;
    // The row holds a percentage: 20 becomes 0.2.
    origin.bufatkRatio = m_Conf ? m_Conf->atkBuff() / 100.f : 0.f;
    origin.normalDmgRate = 1.f;
    origin.skillDmgRate = 1.f;
    origin.critDmgRate = 150;
    originRTData = origin;
    defaultSkillId = -1;
    SetAnimSetID(1);
    attrType = RoleAttrType::None;
    InitFromPassiveSkill();
    // Copied last, so changes InitFromPassiveSkill makes to the origin values reach the buffed
    // ones.
    buffedRTData = originRTData.CloneValue();
}

Engine::Vector3 PlayerData::GetHitPos() {
    Engine::Transform* model = trsModel();
    return model ? model->GetPosition() : Engine::Vector3::Zero();
}

}  // namespace Fenmark::Game
