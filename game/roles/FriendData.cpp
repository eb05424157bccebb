/*
 * Turns a hero row, a level and a star level into the values the hero fights with. InitFromConf
 * fills originRTData, lets the passive skill act on the data and then copies the result to
 * buffedRTData.
 */
#include "game/roles/FriendData.h"

#include "game/roles/FriendBase.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDModelConfigTable.h"

namespace Fenmark::Game {

FriendData::FriendData(FriendBase* role, const TDFriendConfig* conf, int level, int starLv)
    : RoleData(role), m_Conf(conf) {
    m_Level = level;
    m_StarLv = starLv;
}

int FriendData::targetPriority() const { return m_Conf ? m_Conf->attackOrder() : 0; }

void FriendData::InitFromConf() {
    RoleData::InitFromConf();
    RoleRuntimeData origin;
    if (m_Conf) {
        origin.maxHp = m_Conf->GetTotalHp(m_StarLv, m_Level);
        origin.hp = origin.maxHp;
        origin.maxEnergy = m_Conf->GetEnergyNeed(m_StarLv);
        origin.atk = m_Conf->GetTotalAtk(m_StarLv, m_Level);
    }
    origin.normalDmgRate = 1.f;
    origin.skillDmgRate = 1.f;
    origin.critDmgRate = 150;
    originRTData = origin;
    if (m_Conf) {
        defaultSkillId = m_Conf->GetSkillIdByStarLv(m_StarLv);
        // The model id is set before the animation set, which is read from m_ModelSet and falls
        // back to 1 without one.
        SetModelID(m_Conf->GetModelIdByStarLv(m_StarLv));
        SetAnimSetID(m_ModelSet ? m_ModelSet->animSet() : 1);
        attrType = ElementOf(m_Conf->friendType(), "FriendConfig", m_Conf->iD());
        SetEffectSet(m_Conf->effectID());
    }
    isMelee = false;
    atkLeftRound = 0;
    InitFromPassiveSkill();
    // The copy comes last, so origin values changed by the passive skill are carried over.
    buffedRTData = originRTData.CloneValue();
}

void FriendData::InitFromPassiveSkill() { ApplyPassiveSkill(defaultSkillId); }

void FriendData::SetTmpAddAtkbyRatio(float ratio) {
    // A buffed attack of 105 at ratio 0.25 gives 26.25, stored as 26.
    tmpAddAtk = static_cast<int>(static_cast<float>(buffedRTData.atk) * ratio);
}

}  // namespace Fenmark::Game
