/*
 * Shows the hits that SkillDataCompo announces. InitComponent preloads the row's effects, so the
 * skill data must be set before it runs; afterwards each OnSkillHit of this skill is turned into
 * an OnRolePlayEff addressed to the role that was hit. The effect is not played here, only
 * requested by event.
 */
#include "game/roles/SkillRenderCompo.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillBase.h"
#include "game/roles/SkillData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <string>

namespace Fenmark::Game {

SkillBase* SkillRenderCompo::Skill() const { return static_cast<SkillBase*>(m_Owner); }

void SkillRenderCompo::InitComponent(EntityBase* owner) {
    EntityRenderCompo::InitComponent(owner);
    const TDSkillConfig* conf = Skill()->skillData()->conf();
    IRoleBattle* battle = RoleBattle::Get();
    // Preloading is optional: without a row, a battle or hit effects it is skipped, and ShowHitEff
    // still works.
    if (!conf || !battle || conf->hitEff().empty()) return;
    for (std::size_t i = 0; i < conf->lstHitEffs().size(); ++i) {
        const std::string_view name = conf->GetHitEffName(static_cast<int>(i));
        if (!name.empty()) battle->PreLoadWithPool(name);
    }
}

void SkillRenderCompo::Start() {
    Halvern::EventSystem::S().Register(EventID::OnSkillHit, Halvern::OnEvent(this, &SkillRenderCompo::ShowHitEff));
}

void SkillRenderCompo::OnDestory() {
    Halvern::EventSystem::S().UnRegister(EventID::OnSkillHit, Halvern::OnEvent(this, &SkillRenderCompo::ShowHitEff));
}

void SkillRenderCompo::ShowHitEff(int key, const Halvern::EventParam& args) {
    (void)key;
    SkillBase* skill = Skill();
    // A hit event carries the skill id, the role and the handler index in that order; shorter ones
    // and those of other skills are dropped.
    if (args.size() < 3 || !GameExtensions::IsSameEntity(skill->entityID(), args)) return;
    RoleBase* role = RoleEvents::RoleOf(args[1]);
    const TDSkillConfig* conf = skill->skillData()->conf();
    if (!role || !conf) return;
    const int index = args[2].Get<int>(0);
    // The event is addressed by the role's id, not the skill's, and carries its own copies of the
    // effect name and position.
    RoleEvents::Send(EventID::OnRolePlayEff, {role->entityID(), std::string(conf->GetHitEffName(index)),
                                              std::string(conf->GetHitEffPos(index)), conf->isSeperateHit() > 0});
}

}  // namespace Fenmark::Game
