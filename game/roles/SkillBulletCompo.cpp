/*
 * Turns a cast event into shots and each landing into a delivery event for the handlers.
 * ShowBulletEff looks up the row by handler index, HandleBullet chooses the aim points, and Shoot
 * counts the delivery and starts the flight or the delay. Both ways end in OnBulletHit, which
 * sends the delivery before it lowers the skill's pending count.
 */
#include "game/roles/SkillBulletCompo.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillBase.h"
#include "game/roles/SkillData.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDSkillConfigTable.h"

namespace Fenmark::Game {

SkillBase* SkillBulletCompo::Skill() const { return static_cast<SkillBase*>(m_Owner); }

void SkillBulletCompo::Start() {
    Halvern::EventSystem::S().Register(EventID::OnCastBullet, Halvern::OnEvent(this, &SkillBulletCompo::ShowBulletEff));
}

void SkillBulletCompo::OnDestory() {
    Halvern::EventSystem::S().UnRegister(EventID::OnCastBullet, Halvern::OnEvent(this, &SkillBulletCompo::ShowBulletEff));
    m_HandleIndex = 0;
}

void SkillBulletCompo::ShowBulletEff(int key, const Halvern::EventParam& args) {
    (void)key;
    SkillBase* skill = Skill();
    if (!skill || !GameExtensions::IsSameEntity(skill->entityID(), args)) return;
    const TDSkillConfig* conf = skill->skillData()->conf();
    if (!conf) return;
    m_HandleIndex = args.size() > 1 ? args[1].Get<int>(0) : 0;
    const std::vector<int>& ids = conf->lstBulletIds();
    const bool hasId = m_HandleIndex >= 0 && m_HandleIndex < static_cast<int>(ids.size());
    // An index without a bullet id becomes a null row, which HandleBullet drops, so no delivery is
    // counted for it.
    HandleBullet(hasId ? TDBulletTable::GetData(ids[static_cast<std::size_t>(m_HandleIndex)]) : nullptr, m_HandleIndex);
}

void SkillBulletCompo::HandleBullet(const TDBullet* row, int handleIndex) {
    SkillBase* skill = Skill();
    const SkillData* data = skill ? skill->skillData() : nullptr;
    if (!row || !data || !data->conf() || handleIndex < 0 ||
        handleIndex >= static_cast<int>(data->roleTargets().size())) {
        return;
    }
    // A copy, because a bullet that lands at once can run handlers and end the skill, which clears
    // the target lists during the loop.
    const SkillData::TargetList entry = data->roleTargets()[static_cast<std::size_t>(handleIndex)];
    if (data->conf()->isSeperateHit() <= 0) {
        // One bullet stands for the whole entry: it aims at the first role's total hit position
        // and carries no target, so its landing applies to all roles in the list.
        if (!entry.empty() && entry.front()) Shoot(*row, handleIndex, entry.front()->baseData()->GetTotalHitPos(), nullptr);
        return;
    }
    for (const std::shared_ptr<RoleBase>& role : entry) {
        // The caster and roles without a model get no bullet: an entry of A, the caster and B,
        // both others with models, makes two shots and two pending deliveries.
        if (!role || role == data->caster() || !role->baseData()->trsModel()) continue;
        Shoot(*row, handleIndex, role->baseData()->GetHitPos(), role);
    }
}

void SkillBulletCompo::Shoot(const TDBullet& row, int handleIndex, Engine::Vector3 aim, const std::shared_ptr<RoleBase>& target) {
    SkillBase* skill = Skill();
    IRoleBattle* battle = RoleBattle::Get();
    // Counted before the shot, since the landing can happen inside this method; counted later, it
    // would find 0 to lower and leave a delivery pending for good.
    skill->AddPendingDelivery();
    const std::weak_ptr<EntityBase> weakSkill = skill->weak_from_this();
    // The skill is held weakly, so a late landing on an ended skill does nothing; the target is
    // held strongly and stays valid until the bullet is gone.
    auto arrive = [weakSkill, handleIndex, target] {
        const std::shared_ptr<EntityBase> self = weakSkill.lock();
        auto* s = static_cast<SkillBase*>(self.get());
        if (!s || !s->IsAlive()) return;
        if (auto* bullets = s->GetComponent<SkillBulletCompo>()) bullets->OnBulletHit(handleIndex, target);
    };
    if (row.isMissile() <= 0) {
        if (battle) battle->PlayPosEffect(row.flyEff(), aim);
        skill->Later(row.triggerDelay(), arrive);
        return;
    }
    RoleBase* caster = skill->skillData()->caster().get();
    const Engine::Vector3 from = caster ? caster->baseData()->GetAttackEffPos() : aim;
    const bool isFlying = battle && battle->FlyBullet(row.flyEff(), row.flySpeed(), from, aim, row.isParabola() > 0,
                                                      kParabolaHeight, target,
                                                      [arrive](Engine::Vector3, std::shared_ptr<RoleBase>) { arrive(); });
    // A missile that cannot fly (no effect) lands now: the skill still reaches its targets.
    if (!isFlying) arrive();
}

void SkillBulletCompo::OnBulletHit(int handleIndex, const std::shared_ptr<RoleBase>& target) {
    SkillBase* skill = Skill();
    Halvern::EventParam args{skill->entityID(), handleIndex};
    // The third argument decides who is hit: with it only this role, without it the target list of
    // the handler index.
    if (target) args.push_back(RoleEvents::RoleArg(target.get()));
    RoleEvents::Send(EventID::OnSkillDataHandled, args);
    // Comes after the send, so handler runs started by this hit are already counted when CheckDone
    // asks whether the component is idle.
    skill->OnDeliveryArrived();
}

}  // namespace Fenmark::Game
