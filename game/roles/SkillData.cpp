#include "game/roles/SkillData.h"

#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"

namespace Fenmark::Game {

SkillData::SkillData(EntityBase* owner, const TDSkillConfig* conf, std::shared_ptr<RoleBase> caster, int mainTarId)
    : EntityData(owner), m_Conf(conf), m_Caster(std::move(caster)), m_MainTarId(mainTarId) {
    // A copy: the caster's cache is cleared (in place) right after the skill is made.
    if (!m_Caster) return;
    for (const std::shared_ptr<RoleData::TargetGroup>& group : m_Caster->baseData()->roleTargets()) {
        m_Targets.push_back(group ? *group : TargetList{});
    }
}

void SkillData::CleanData() {
    m_Targets.clear();
    m_Conf = nullptr;
    m_Caster.reset();
    EntityData::CleanData();
}

}  // namespace Fenmark::Game
