/*
 * Fills a monster's numbers from its config row, or leaves the row's values at their defaults when
 * there is none. InitFromConf sets the origin values, applies the passive skill and only then
 * copies the origin into buffedRTData, so whatever the passive wrote to the origin is carried
 * over.
 */
#include "game/roles/MonsterData.h"

#include "game/roles/MonsterBase.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"

namespace Fenmark::Game {

MonsterData::MonsterData(MonsterBase* role, const TDMonsterConfig* conf) : RoleData(role), m_Conf(conf) {}

void MonsterData::SetHp(int value) {
    RoleData::SetHp(value);
    // Sent after the value is stored, because the info bar redraws from the data and not from the
    // event.
    RoleEvents::SendForEntity(EventID::OnRoleInfoUpdate, owner() ? owner()->entityID() : -1);
}

void MonsterData::InitFromConf() {
    RoleData::InitFromConf();
    RoleRuntimeData origin;
    if (m_Conf) {
        origin.maxHp = m_Conf->hp();
        origin.hp = m_Conf->hp();
        origin.maxEnergy = m_Conf->skillRound();
        origin.atk = m_Conf->attack();
    }
    origin.normalDmgRate = 1.f;
    origin.skillDmgRate = 1.f;
    origin.critDmgRate = 150;
    originRTData = origin;
    if (m_Conf) {
        defaultSkillId = m_Conf->skill();
        SetModelID(m_Conf->monsterModel());
        // Without a model row the animation set falls back to 1 and the monster counts as ranged.
        SetAnimSetID(m_ModelSet ? m_ModelSet->animSet() : 1);
        isMelee = m_ModelSet && m_ModelSet->isMelee() > 0;
        attrType = ElementOf(m_Conf->type(), "MonsterConfig", m_Conf->iD());
        SetEffectSet(m_Conf->effectID());
    }
    InitFromPassiveSkill();
    buffedRTData = originRTData.CloneValue();
    ResetAtkLeftRound();
}

void MonsterData::InitFromPassiveSkill() { ApplyPassiveSkill(m_Conf ? m_Conf->skill() : -1); }

// With a maxEnergy of 3, an energy of 2 is enough and 1 is not.
bool MonsterData::IsSkillCastBaseSatisfy() const { return energy() >= buffedRTData.maxEnergy - 1; }

void MonsterData::ResetAtkLeftRound() { atkLeftRound = GetAtkRoundConf(); }

int MonsterData::GetAtkRoundConf() const { return m_Conf ? m_Conf->atkRound() : 0; }

}  // namespace Fenmark::Game
