/*
 * Applies damage, heals and energy sent over the event bus to the role they name. A handler first
 * matches the role's id; a normal hit then rolls for a miss and passes PassGodAndShield, while a
 * buff tick goes straight to that gate. Both end in HandleRoleReceiveDmg, whose base version calls
 * ReceiveDmg to change the hit points and start the feedback. Negative packet values are damage,
 * positive ones heal.
 */
#include "game/roles/RoleAttrCompo.h"

#include "engine/base/Format.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/res/AudioMgr.h"
#include "game/core/Define.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/IRoleWorldUI.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

#include <algorithm>
#include <cmath>

namespace Fenmark::Game {

namespace {
constexpr float kShakeMagnitude = 0.1f;
constexpr float kShakeRoughness = 5.f;
constexpr float kShakeFadeTime = 0.2f;
}  // namespace

void RoleAttrCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_RoleOwner = dynamic_cast<RoleBase*>(owner);
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnRoleNormalDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnRoleNormalDmg));
    bus.Register(EventID::OnRoleEnergyDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnRoleEnergyDmg));
    bus.Register(EventID::OnBuffTickDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnBuffTickDmg));
}

// Takes off the same three pairs of event and method that InitComponent put on. With m_RoleOwner
// cleared, Data() gives null and the handlers return early.
void RoleAttrCompo::OnDestory() {
    auto& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnRoleNormalDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnRoleNormalDmg));
    bus.UnRegister(EventID::OnRoleEnergyDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnRoleEnergyDmg));
    bus.UnRegister(EventID::OnBuffTickDmg, Halvern::OnEvent(this, &RoleAttrCompo::OnBuffTickDmg));
    m_HitTwnner.Kill(false);
    m_RoleOwner = nullptr;
}

RoleData* RoleAttrCompo::Data() const { return m_RoleOwner ? m_RoleOwner->baseData() : nullptr; }

void RoleAttrCompo::OnRoleNormalDmg(int key, const Halvern::EventParam& args) {
    (void)key;
    // Arguments: the hit role's id, the packet, and the caster, which may be empty.
    if (!m_RoleOwner || args.size() < 3 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    const std::shared_ptr<RoleDmgPac> pac = RoleEvents::PacOf(args[1]);
    RoleData* data = Data();
    if (!pac || !data) return;
    RoleBase* caster = RoleEvents::RoleOf(args[2]);
    // A hit without a caster (a heal over time) has no attacker whose miss chance could count.
    bool isMiss = false;
    if (caster && caster->baseData()) {
        // With a rate of 30 a roll of 29 misses and a roll of 30 does not.
        isMiss = Halvern::RandomHelper::Range(0, 100) < caster->baseData()->buffedRTData.missRate;
    }
    // The target's dodge is rolled only when the caster did not miss already.
    if (!isMiss) isMiss = Halvern::RandomHelper::Range(0, 100) < data->buffedRTData.dodgeRate;
    if (isMiss) {
        ShowText("MISS");
        PlayHitMove();
        return;
    }
    if (!PassGodAndShield()) return;
    HandleRoleReceiveDmg(*pac, caster);
}

void RoleAttrCompo::OnBuffTickDmg(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || args.size() < 3 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    const std::shared_ptr<RoleDmgPac> pac = RoleEvents::PacOf(args[1]);
    if (!pac || !Data()) return;
    if (!PassGodAndShield()) return;
    HandleRoleReceiveDmg(*pac, RoleEvents::RoleOf(args[2]));
}

// Callers must have checked Data() for null. The god state is tested first, so a hit it stops
// leaves the shield charges as they are.
bool RoleAttrCompo::PassGodAndShield() {
    RoleData* data = Data();
    if (data->buffedRTData.isGod) {
        ShowText("GOD DAMN!");
        return false;
    }
    if (data->buffedRTData.shieldAttack > 0) {
        data->SpendShieldAttack();
        ShowText("IMMUNE");
        return false;
    }
    return true;
}

int RoleAttrCompo::HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster) {
    return ReceiveDmg(dmgPac, caster, false);
}

// Works on d and writes it back to the packet, which the feedback below reads. A hit of -50
// against def 10 and dmgReduceRate 20 becomes -40, then -32, before an element factor. Returns the
// hit-point change passed to SetHp, or 0 without data.
int RoleAttrCompo::ReceiveDmg(RoleDmgPac& pac, RoleBase* caster, bool asMonster) {
    RoleData* data = Data();
    if (!data) return 0;
    float d = pac.dmgVal;
    // Taken before anything rewrites the packet (an instant kill clears its element).
    const int relation = asMonster ? data->GetRoleAttrIsPromotion(pac.dmgType) : 0;
    bool isInstantKill = false;
    if (d < 0.f) {
        // Rolled for damage with a known caster; a success replaces the value with
        // kInstantKillValue and skips defence and reduction.
        if (caster && caster->baseData() &&
            Halvern::RandomHelper::Range(0, 100) < caster->baseData()->buffedRTData.instantKillRate) {
            isInstantKill = true;
            d = static_cast<float>(kInstantKillValue);
            pac.dmgType = RoleAttrType::None;
            pac.dmgVal = d;
        } else {
            // Capped at 0 so that a defence above the hit does not turn it into a heal: -50 with
            // def 60 gives 0, not 10.
            d = std::min(0.f, d + static_cast<float>(data->buffedRTData.def));
            pac.dmgVal = d;
            d = d * static_cast<float>(100 - data->buffedRTData.dmgReduceRate) / 100.f;
            pac.dmgVal = d;
        }
        if (relation == -1) d *= Define::ROLE_ATTR_DMG_PROMOTION;
        if (relation == 1) d *= Define::ROLE_ATTR_DMG_RESTRAIN;
        pac.dmgVal = d;
        // Raises even a fully absorbed hit to one point of damage.
        d = std::min(-1.f, d);
        pac.dmgVal = d;
    }
    // ceil rounds a negative value toward zero, so -32.4 takes 32 points; the -1 limit above keeps
    // a hit from rounding to 0.
    const int change = static_cast<int>(std::ceil(d));
    data->SetHp(data->hp() + change);
    // Tested after SetHp to see the new hit points. A death without a caster, as from a round's
    // buff tick, sends no such event.
    if (caster && data->hp() <= 0) {
        RoleEvents::Send(EventID::OnRoleKilledAnother, {caster->entityID(), m_RoleOwner->entityID()});
    }
    if (pac.dmgVal < 0.f && pac.shakeCam) {
        if (IRoleBattle* battle = RoleBattle::Get()) battle->ShakeCamera(kShakeMagnitude, kShakeRoughness, kShakeFadeTime);
    }
    if (asMonster && pac.dmgVal < 0.f) RoleEvents::SendForEntity(EventID::OnRoleBlink, m_RoleOwner->entityID());
    PlayHitEffect(pac);
    if (isInstantKill) {
        ShowText("SECKILL!");
    } else {
        ShowNumber(static_cast<int>(pac.dmgVal), relation, pac.isCrit);
    }
    return change;
}

// The effect plays for heals too when the packet names one; the sound needs damage.
void RoleAttrCompo::PlayHitEffect(const RoleDmgPac& pac) {
    RoleData* data = Data();
    if (!data || !data->objModel()) return;
    if (!pac.hitEff.empty()) {
        RoleEvents::Send(EventID::OnRolePlayEff, {m_RoleOwner->entityID(), pac.hitEff, "hit"});
    }
    if (pac.dmgVal < 0.f) {
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) {
            audio->PlaySoundShoot(Engine::Format("hit{0}", Halvern::RandomHelper::Range(1, 4)));
        }
    }
}

void RoleAttrCompo::OnRoleEnergyDmg(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || args.size() < 2 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    RoleData* data = Data();
    if (!data) return;
    // The amount is added to the current energy, so a negative one drains it.
    data->SetEnergy(data->energy() + args[1].Get<int>(0));
}

void RoleAttrCompo::ShowText(std::string_view text) const {
    RoleData* data = Data();
    IRoleWorldUI* ui = RoleWorldUI::Get();
    if (!data || !ui || !data->trsModel()) return;
    ui->AllocateVaryInfo(data->trsModel(), text);
}

void RoleAttrCompo::ShowNumber(int count, int attrIndex, bool isCrit) const {
    RoleData* data = Data();
    IRoleWorldUI* ui = RoleWorldUI::Get();
    if (!data || !ui || !data->trsModel()) return;
    ui->AllocateVaryInfo(data->trsModel(), count, attrIndex, isCrit);
}

}  // namespace Fenmark::Game
