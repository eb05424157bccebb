/*
 * Runs a hero's shooting turn, from choosing a target to reporting that the hero has acted. Enter
 * picks the target and starts listening; OnFriendAttack adds up the bullets and starts the step
 * forward, whose callbacks set m_IsAttacking; Execute then fires on a timer through Fire. Landings
 * come back to OnBulletHit, which sends the damage and counts them. The announced, fired and
 * landed counts tie these steps together.
 */
#include "game/roles/FriendState_Attack.h"

#include "engine/render/SkeletonAnimation.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDEffectConfigTable.h"

namespace Fenmark::Game {

namespace {
const char* const kShotSound = "shot";

}  // namespace

void FriendState_Attack::ResetCounters() {
    m_BulletCount = 0;
    m_AtkCount = 0;
    m_HitCount = 0;
    m_DmgRatio = 1.f;
    m_IsBoosterAttack = false;
    m_IsAttackStarted = false;
    m_IsAttacking = false;
    m_AttackTimer = 0.f;
}

void FriendState_Attack::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    m_OriginPos = ModelPos();
    ResetCounters();
    m_Target = m_Mgr ? m_Mgr->PickTarget() : nullptr;
    // Without a target the hero goes to Think, and the return skips the registration below, so no
    // announcement can start an attack.
    if (!m_Target) {
        owner()->SetState(RoleStateEnum::Think);
        return;
    }
    RegisterEvent(EventID::OnFriendAttack, Halvern::OnEvent(this, &FriendState_Attack::OnFriendAttack));
}

void FriendState_Attack::Exit(EntityBase* mgr) {
    RoleState::Exit(mgr);
    ResetCounters();
    m_Target = nullptr;
}

void FriendState_Attack::OnFriendAttack(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 3 || !GameExtensions::IsSameEntity(EntityId(), args)) return;
    // Announcements add up: 3 blocks and then 4 make 7 bullets, and the ratio is taken from the
    // total of 7.
    m_BulletCount += args[1].Get<int>(0);
    float ratio = 1.f;
    if (!m_IsBoosterAttack) {
        // Once an announcement involves a booster the flag holds until the counters are reset, so
        // later ones also keep a ratio of 1.
        m_IsBoosterAttack = args[2].Get<bool>(false);
        if (!m_IsBoosterAttack) ratio = GameExtensions::GetDmgRtio(m_BulletCount);
    }
    m_DmgRatio = ratio;
    if (!m_IsAttackStarted) {
        const Engine::Vector3 step(m_OriginPos.x + kStepForward, m_OriginPos.y, m_OriginPos.z);
        // Firing waits for two steps in turn, the move and the pre-attack animation; only then
        // does the attack loop start and m_IsAttacking let Execute shoot.
        MoveModel(step, kStepSeconds, false, Guard([this] {
            const RoleData* data = Data();
            PlayOnce(data->animSet() ? data->animSet()->attackPre() : std::string_view(), [this] {
                const RoleData* d = Data();
                if (d->animSet()) PlayAnim(d->animSet()->attack(), true);
                m_IsAttacking = true;
            });
        }));
    }
    m_IsAttackStarted = true;
    if (m_DmgRatio > 1.f) RoleEvents::Send(EventID::OnBattleDmgRateUpdate, {true, m_DmgRatio});
}

void FriendState_Attack::Execute(EntityBase* mgr, float deltaTime) {
    RoleState::Execute(mgr, deltaTime);
    RoleData* data = Data();
    if (!data) return;
    if (m_IsAttacking && m_BulletCount > 0 && m_AtkCount < m_BulletCount) {
        m_AttackTimer -= deltaTime;
        if (m_AttackTimer <= 0.f) {
            const Engine::SkeletonAnimationClip* clip =
                data->animSet() ? data->GetBodyAnimData(data->animSet()->attack()) : nullptr;
            const float cycle = clip ? clip->duration : 0.f;
            // With a cycle of 1 second, 2 bullets leave 1 second apart, while 8 bullets leave 1 x
            // 2 / 8 = 0.25 seconds apart. The timer starts at 0, so the first shot goes at once.
            // At most one shot leaves per update, and without a clip the cycle is 0, which gives
            // one shot per update.
            m_AttackTimer = m_BulletCount >= 3 ? cycle * 2.f / static_cast<float>(m_BulletCount) : cycle;
            Fire();
        }
    }
    if (m_IsAttacking && m_AtkCount >= m_BulletCount) {
        m_IsAttacking = false;
        PlayOnce(data->animSet() ? data->animSet()->attackPost() : std::string_view(), [this] {
            const RoleData* d = Data();
            if (d->animSet()) PlayAnim(d->animSet()->idle(), true);
        });
        MoveModel(m_OriginPos, kStepSeconds, false, nullptr);
    }
    // The test for a positive count keeps the turn open until blocks are announced; 0 landed of 0
    // would otherwise end it on the first update. This check follows the step back above, since
    // ResetCounters clears m_IsAttacking and the model would stay forward when the last shot lands
    // at once.
    if (m_BulletCount > 0 && m_HitCount >= m_BulletCount) {
        ResetCounters();
        RoleEvents::Send(EventID::OnBattleDmgRateUpdate, {false, 1.f});
        owner()->SetState(RoleStateEnum::Idle);
        SendActed();
    }
}

void FriendState_Attack::Fire() {
    RoleData* data = Data();
    // A target that died or lost its model since the last shot is replaced before firing.
    const bool isTargetUp = m_Target && m_Target->baseData()->trsModel() && m_Target->baseData()->hp() > 0;
    if (!isTargetUp) m_Target = m_Mgr->PickTarget();
    if (!m_Target) {
        // Nobody left to shoot: every shot counts as fired and landed.
        m_AtkCount = m_HitCount = m_BulletCount;
        return;
    }
    const std::shared_ptr<RoleBase> target = m_Target;
    // The ratio and visit are copied per shot, so a bullet in flight keeps the values it was fired
    // with even if another announcement or a new attack changes the members.
    const float ratio = m_DmgRatio;
    const int visit = m_Visit;
    auto hit = Guard([this, target, ratio, visit] { OnBulletHit(target, ratio, visit); }, false);
    IRoleBattle* battle = RoleBattle::Get();
    const std::string_view eff = data->effectSet() ? data->effectSet()->atkEff() : std::string_view();
    ++m_AtkCount;
    const bool isFlying = battle && battle->FlyBullet(eff, kBulletSpeed, data->GetAttackEffPos(), target->baseData()->GetHitPos(),
                                                      false, 0.f, target,
                                                      [hit](Engine::Vector3, std::shared_ptr<RoleBase>) { hit(); });
    PlaySound(kShotSound);
    // No bullet to fly: it lands now, so the attack still ends.
    if (!isFlying) hit();
}

void FriendState_Attack::OnBulletHit(const std::shared_ptr<RoleBase>& reached, float ratio, int visit) {
    RoleData* data = Data();
    // The damage is worked out on landing, from the hero's data at that moment, and then scaled by
    // the ratio from firing: 100 at 1.5 becomes 150.
    std::shared_ptr<RoleDmgPac> pac = data->CalcRoleNormalDmg();
    pac->dmgVal *= ratio;
    IRoleBattle* battle = RoleBattle::Get();
    const std::shared_ptr<RoleBase> player = battle ? battle->GetPlayer() : nullptr;
    const int heal = player ? data->GetAtkRecorvery(player->baseData()->buffedRTData.maxHp) : 0;
    if (heal > 0) {
        auto healPac = std::make_shared<RoleDmgPac>();
        healPac->srcRoleId = EntityId();
        healPac->dmgVal = static_cast<float>(heal);
        healPac->dmgType = data->attrType;
        RoleEvents::Send(EventID::OnRoleNormalDmg, {player->entityID(), Engine::Value(healPac), RoleEvents::RoleArg(m_Mgr)});
    }
    if (reached) RoleEvents::Send(EventID::OnRoleNormalDmg, {reached->entityID(), Engine::Value(pac), RoleEvents::RoleArg(m_Mgr)});
    // A bullet of an attack that was cut short (stunned, frozen) still hurts, but counts for none.
    if (visit == m_Visit) ++m_HitCount;
}

}  // namespace Fenmark::Game
