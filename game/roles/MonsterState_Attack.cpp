/*
 * Runs a monster's normal attack as a chain of callbacks: Enter picks the target, Swing winds up
 * and deals the damage, and AfterStrike plays the rest and leaves for Wait. Melee walks in before
 * Swing and reports the turn once it is back. Ranged reports it in OnBulletHit, apart from the
 * change to Wait, so the two can come in either order.
 */
#include "game/roles/MonsterState_Attack.h"

#include "framework/core/RandomHelper.h"
#include "game/core/EventID.h"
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
const char* const kAttackSound = "【20】怪物普通攻击";
const char* const kBulletHitSound = "enemyball";

// Taking the getter as a member pointer keeps the null checks in one place; without data or an
// animation set the name is empty.
std::string_view AnimOf(const RoleData* data, std::string_view (TDAnimation::*name)() const) {
    return data && data->animSet() ? (data->animSet()->*name)() : std::string_view();
}
}  // namespace

void MonsterState_Attack::Enter(EntityBase* mgr) {
    RoleState::Enter(mgr);
    RoleData* data = Data();
    if (!data) return;
    // The countdown restarts even if no target is found below.
    data->ResetAtkLeftRound();
    m_OriginPos = ModelPos();
    const RoleBase::RoleList targets = m_Mgr->PickAllTargets();
    m_Tar = nullptr;
    if (targets.empty()) {
        // Nobody to hit (the player is gone): the turn is over all the same.
        owner()->SetState(RoleStateEnum::Wait);
        SendActed();
        return;
    }
    // The index relies on an exclusive upper bound: the player alone gives Range(0, 1), which has
    // to yield 0.
    m_Tar = targets[static_cast<std::size_t>(Halvern::RandomHelper::Range(0, static_cast<int>(targets.size())))];
    if (!data->isMelee) {
        Swing();
        return;
    }
    PlayAnim(AnimOf(data, &TDAnimation::walk), true);
    // The walk covers 0.6 of the distance: from x = 0 towards a target at x = 10 it stops at x =
    // 6.
    MoveModel(PointToward(m_OriginPos, m_Tar->GetPos(), kApproachShare), kApproachSeconds, true, Guard([this] { Swing(); }));
}

void MonsterState_Attack::Exit(EntityBase* mgr) {
    RoleState::Exit(mgr);
    // Lets go of the target, so an idle state does not keep a role alive.
    m_Tar = nullptr;
}

void MonsterState_Attack::Swing() {
    PlayOnce(AnimOf(Data(), &TDAnimation::attackPre), [this] {
        RoleData* data = Data();
        PlaySound(kAttackSound);
        // The strike lands (or the bullet leaves) as the attack animation starts; the strike
        // goes first, since a missing animation ends the state at once.
        if (const std::shared_ptr<RoleBase> target = m_Tar; target && data->isMelee) {
            RoleEvents::Send(EventID::OnRoleNormalDmg,
                             {target->entityID(), Engine::Value(data->CalcRoleNormalDmg()), RoleEvents::RoleArg(m_Mgr)});
        } else if (target) {
            // The bullet may land after the state has moved on to Wait, and the hit must still run
            // because it ends the turn. The target is captured by value, since Exit clears m_Tar.
            auto hit = Guard([this, target] { OnBulletHit(target); }, false);
            IRoleBattle* battle = RoleBattle::Get();
            const std::string_view eff = data->effectSet() ? data->effectSet()->atkEff() : std::string_view();
            const bool isFlying =
                battle && battle->FlyBullet(eff, kBulletSpeed, data->GetAttackEffPos(), target->baseData()->GetHitPos(), true,
                                            kBulletArc, target, [hit](Engine::Vector3, std::shared_ptr<RoleBase>) { hit(); });
            // No bullet to fly: it lands now, so the turn still ends.
            if (!isFlying) hit();
        }
        PlayOnce(AnimOf(data, &TDAnimation::attack), [this] { AfterStrike(); }, true);
    });
}

void MonsterState_Attack::AfterStrike() {
    PlayOnce(AnimOf(Data(), &TDAnimation::attackPost), [this] {
        RoleData* data = Data();
        // A ranged monster never left its place, so it has no way back; SendActed is left to
        // OnBulletHit.
        if (!data->isMelee) {
            owner()->SetState(RoleStateEnum::Wait);
            return;
        }
        PlayAnim(AnimOf(data, &TDAnimation::walk), true);
        MoveModel(m_OriginPos, kReturnSeconds, false, Guard([this] {
            owner()->SetState(RoleStateEnum::Wait);
            SendActed();
        }));
    }, true);
}

void MonsterState_Attack::OnBulletHit(const std::shared_ptr<RoleBase>& reached) {
    RoleData* data = Data();
    if (reached) {
        // Damage is calculated on landing, so changes to the monster's data during the flight
        // count.
        RoleEvents::Send(EventID::OnRoleNormalDmg,
                         {reached->entityID(), Engine::Value(data->CalcRoleNormalDmg()), RoleEvents::RoleArg(m_Mgr)});
    }
    // Reported even when nobody was reached, or the turn would not end.
    SendActed();
    PlaySound(kBulletHitSound);
}

}  // namespace Fenmark::Game
