#include "game/roles/RoleSkillSensorCompo.h"

#include "framework/core/EventSystem.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDSkillConfigTable.h"

namespace Fenmark::Game {

void RoleSkillSensorCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_RoleOwner = dynamic_cast<RoleBase*>(owner);
    Halvern::EventSystem::S().Register(EventID::OnRoleThinkBegin,
                                       Halvern::OnEvent(this, &RoleSkillSensorCompo::OnRoleThink));
    const TDSkillConfig* skill =
        m_Data && m_Data->defaultSkillId > 0 ? TDSkillConfigTable::GetData(m_Data->defaultSkillId) : nullptr;
    if (skill && skill->passive() == 0) {
        m_ActiveSkillConf = skill;
        LoadSkillSensor();
    }
}

void RoleSkillSensorCompo::OnDestory() {
    Halvern::EventSystem::S().UnRegister(EventID::OnRoleThinkBegin,
                                         Halvern::OnEvent(this, &RoleSkillSensorCompo::OnRoleThink));
    m_Data = nullptr;
    m_ActiveSkillConf = nullptr;
    m_RoleOwner = nullptr;
}

bool RoleSkillSensorCompo::IsRoleDataSatisfy() const {
    return m_ActiveSkillConf && m_Data && m_Data->IsSkillCastBaseSatisfy();
}

void RoleSkillSensorCompo::OnRoleThink(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    RoleEvents::SendForEntity(EventID::OnRoleThinkEnd, m_RoleOwner->entityID());
}

}  // namespace Fenmark::Game
