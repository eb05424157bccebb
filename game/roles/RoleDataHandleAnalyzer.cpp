/*
 * Resolves a skill row's handler names to effect objects and applies single value changes to a
 * runtime value set. A name is looked up in a constant table whose entry picks the class and, for
 * the value kinds, the kind handed to it; that class's Build then parses the data text and may
 * still refuse it. RefreshRoleData resets the buffed set before it replays the value buffs through
 * ChangeDataByType. That order matters because the changes are mostly additive: replaying without
 * the reset would stack them on the previous result. Nothing here keeps state between calls.
 */
#include "game/roles/RoleDataHandleAnalyzer.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleData_AtkBaseDotBuff.h"
#include "game/roles/RoleData_AtkDmgRatio.h"
#include "game/roles/RoleData_CleanBuff.h"
#include "game/roles/RoleData_CleanDebuff.h"
#include "game/roles/RoleData_DeathExplodeBuff.h"
#include "game/roles/RoleData_GenMatchItem.h"
#include "game/roles/RoleData_KillAddDmgRatio.h"
#include "game/roles/RoleData_KillRecoverHpRatio.h"
#include "game/roles/RoleData_NextAtkRecoverHpRatio.h"
#include "game/roles/RoleData_NoDataPassiveBuff.h"
#include "game/roles/RoleData_PassiveBuff.h"
#include "game/roles/RoleData_RecoverHpRatio.h"
#include "game/roles/RoleData_ReduceEnergy.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Fenmark::Game {

namespace {

using Kind = RuntimeDataTypeEnum;

// How a handler name is built: its class, and for the value kinds the kind it changes.
enum class Build { kGenMatchItem, kRecoverHpRatio, kAtkDmgRatio, kNextAtkRecoverHpRatio, kKillRecoverHpRatio,
                   kKillAddDmgRatio, kReduceEnergy, kCleanDebuff, kCleanBuff, kDeathExplode, kDot, kPassive, kNoData };

struct HandlerName {
    std::string_view name;
    Build build;
    Kind kind;  // for kDot, kPassive and kNoData
};

// Names must match a row's text exactly, case included. Count fills the kind of entries whose
// Build takes no kind. Keep the array size equal to the number of entries: a larger size would add
// blank-named entries with the first Build value, and an empty handler name would then match one
// of them.
constexpr std::array<HandlerName, 24> kHandlers = {{
    {"MatchItem", Build::kGenMatchItem, Kind::Count},
    {"RecoverHpRatio", Build::kRecoverHpRatio, Kind::Count},
    {"AtkDmgRatio", Build::kAtkDmgRatio, Kind::Count},
    {"NextAtkRecoverHpRatio", Build::kNextAtkRecoverHpRatio, Kind::Count},
    {"KillRecoverHpRatio", Build::kKillRecoverHpRatio, Kind::Count},
    {"KillAddDmgRatio", Build::kKillAddDmgRatio, Kind::Count},
    {"ReduceEnergy", Build::kReduceEnergy, Kind::Count},
    {"CleanDebuff", Build::kCleanDebuff, Kind::Count},
    {"CleanBuff", Build::kCleanBuff, Kind::Count},
    {"DeathExplode", Build::kDeathExplode, Kind::DeathExplode},
    {"FireAtkRatio", Build::kDot, Kind::FireAtkRatio},
    {"PoisonAtkRatio", Build::kDot, Kind::PoisonAtkRatio},
    {"BleedAtkRatio", Build::kDot, Kind::BleedAtkRatio},
    {"FrostAtkRatio", Build::kDot, Kind::FrostAtkRatio},
    {"AddNormalDmgRate", Build::kPassive, Kind::AddNormalDmgRate},
    {"AddSkillDmgRate", Build::kPassive, Kind::AddSkillDmgRate},
    {"AddMissRate", Build::kPassive, Kind::AddMissRate},
    {"AddDmgReduceRate", Build::kPassive, Kind::AddDmgReduceRate},
    {"ReduceHitRate", Build::kPassive, Kind::ReduceHitRate},
    {"ShieldAttack", Build::kPassive, Kind::ShieldAttack},
    {"ShieldSkill", Build::kPassive, Kind::ShieldSkill},
    {"Dizzy", Build::kNoData, Kind::Dizzy},
    {"Paralysis", Build::kNoData, Kind::Paralysis},
    {"Freeze", Build::kNoData, Kind::Freeze},
}};

// A missing role yields -1, so the dizzy and freeze events can still be sent without one.
int EntityIdOf(const RoleBase* role) { return role ? role->entityID() : -1; }

}  // namespace

std::unique_ptr<RoleDataHandler> RoleDataHandleAnalyzer::AnalysisData(int index, RoleBase* caster,
                                                                       const TDSkillConfig& skillConf) {
    const auto& names = skillConf.lstHandlers();
    const auto& datas = skillConf.lstHandlerDatas();
    // Names and data are parallel lists sharing one index, so each is bounded on its own.
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    const std::string_view name = names[static_cast<std::size_t>(index)];
    const auto found = std::find_if(kHandlers.begin(), kHandlers.end(),
                                    [name](const HandlerName& h) { return h.name == name; });
    if (found == kHandlers.end()) {
        LOG_E("{0} unknown.", name);
        return nullptr;
    }
    // Checked after the name, so an unknown name is logged even when its data is missing too. With
    // three names and two data entries, index 2 gives null without a log line.
    if (index >= static_cast<int>(datas.size())) return nullptr;
    const std::string_view data = datas[static_cast<std::size_t>(index)];
    // The handler stores this pointer, so the row has to outlive it.
    const TDSkillConfig* conf = &skillConf;
    const int type = static_cast<int>(found->kind);
    // Each Build returns its own class, converted here to the base pointer; the base's virtual
    // destructor makes deleting through it correct. A new Build value needs its own case, or it
    // ends at the null return below.
    switch (found->build) {
        case Build::kGenMatchItem: return RoleData_GenMatchItem::Build(data, caster, conf);
        case Build::kRecoverHpRatio: return RoleData_RecoverHpRatio::Build(data, caster, conf);
        case Build::kAtkDmgRatio: return RoleData_AtkDmgRatio::Build(data, caster, conf);
        case Build::kNextAtkRecoverHpRatio: return RoleData_NextAtkRecoverHpRatio::Build(data, caster, conf);
        case Build::kKillRecoverHpRatio: return RoleData_KillRecoverHpRatio::Build(data, caster, conf);
        case Build::kKillAddDmgRatio: return RoleData_KillAddDmgRatio::Build(data, caster, conf);
        case Build::kReduceEnergy: return RoleData_ReduceEnergy::Build(data, caster, conf);
        case Build::kCleanDebuff: return RoleData_CleanDebuff::Build(data, caster, conf);
        case Build::kCleanBuff: return RoleData_CleanBuff::Build(data, caster, conf);
        case Build::kDeathExplode: return RoleData_DeathExplodeBuff::Build(data, caster, conf);
        case Build::kDot: return RoleData_AtkBaseDotBuff::Build(type, data, caster, conf);
        case Build::kPassive: return RoleData_PassiveBuff::Build(type, data, caster, conf);
        case Build::kNoData: return RoleData_NoDataPassiveBuff::Build(type, data, caster, conf);
    }
    return nullptr;
}

// Applies one change on top of what the set already holds. Numbers add up and flags are only
// switched on, so nothing here undoes a change; removing a buff means rebuilding the set from the
// origin values. A kind that matches no case leaves the set as it was.
void RoleDataHandleAnalyzer::ChangeDataByType(RoleBase* role, int type, RoleRuntimeData& data, int dataVal,
                                              bool isRate) {
    (void)isRate;
    switch (static_cast<Kind>(type)) {
        case Kind::DeathExplode:
            data.isDeathExplode = true;
            // Several explosions add up: buffs of -30 and -20 leave -50 here.
            data.deathExplodeValue += dataVal;
            break;
        case Kind::God: data.isGod = true; break;
        case Kind::ReduceHitRate: break;
        case Kind::ImmuneMagicDmg: data.isImmuneMagic = true; break;
        case Kind::ImmunePhysicsDmg: data.isImmunePhysics = true; break;
        // The maximum never drops below 1: 100 with a change of -150 gives 1, not -50. That keeps
        // the hp / maxHp ratio meaningful. Current hp is not adjusted here.
        case Kind::AddHp: data.maxHp = std::max(1, data.maxHp + dataVal); break;
        case Kind::AddMp: data.maxMp += dataVal; break;
        case Kind::AddAtk: data.atk += dataVal; break;
        case Kind::AddDef: data.def += dataVal; break;
        case Kind::AddSkillDmgRate: data.skillDmgRate += static_cast<float>(dataVal); break;
        case Kind::AddNormalDmgRate: data.normalDmgRate += static_cast<float>(dataVal); break;
        case Kind::AddShieldDmgRate: data.shieldDmgRate += dataVal; break;
        case Kind::AddMissRate: data.missRate += dataVal; break;
        case Kind::AddDodgeRate: data.dodgeRate += dataVal; break;
        case Kind::AddCritRate: data.critRate += dataVal; break;
        case Kind::AddCritDmgRate: data.critDmgRate += dataVal; break;
        case Kind::AddDmgReduceRate: data.dmgReduceRate += dataVal; break;
        case Kind::AddInstantKillRate: data.instantKillRate += dataVal; break;
        case Kind::Dizzy:
        case Kind::Paralysis:
            data.isDizzy = true;
            // Sent at every application, so a refresh sends it again for each dizzy or paralysis
            // buff in the list, at a point where later buffs are not yet applied.
            RoleEvents::SendForEntity(EventID::OnRoleDizzy, EntityIdOf(role));
            break;
        case Kind::Freeze:
            data.isFreezed = true;
            RoleEvents::SendForEntity(EventID::OnRoleFreezed, EntityIdOf(role));
            break;
        case Kind::FireAtkRatio:
        case Kind::PoisonAtkRatio:
        case Kind::BleedAtkRatio:
        case Kind::FrostAtkRatio: break;  // these act by their round ticks
        case Kind::RecoverHpPerTurn: data.hotRecHp += dataVal; break;
        case Kind::Immune: data.isImmune = true; break;
        case Kind::LowMpConsume: data.isLowMpConsume = true; break;
        // The value is in ten-thousandths: 500 adds 0.05. Dividing by a float keeps the fraction
        // that integer division would drop.
        case Kind::AttackRecoverHp: data.atkRecover += static_cast<float>(dataVal) / 10000.f; break;
        case Kind::AddCoinDrop: data.goldAddRate += dataVal; break;
        case Kind::AddItemDrop: data.dropRate += dataVal; break;
        // The shields change through the set's own methods, which also take the role, instead of a
        // plain addition to a field.
        case Kind::ShieldAttack: data.AddShieldAttack(role, dataVal); break;
        case Kind::ShieldSkill: data.AddShieldSkill(role, dataVal); break;
        case Kind::Count: break;
    }
}

// The two numbers are summed before formatting, so 10 and 5 show as "+15".
std::string RoleDataHandleAnalyzer::GetTipText(std::string_view skill, int value, int addvalue) {
    return Engine::Format("{0} +{1}", skill, value + addvalue);
}

void RoleDataHandleAnalyzer::RefreshRoleData(RoleBase* role, const std::vector<std::shared_ptr<RoleBuffInfo>>& lstInfo) {
    RoleData* data = role ? role->baseData() : nullptr;
    if (!data) return;
    // Must come before the loop: it drops the effect of buffs no longer in the list while keeping
    // current hp, mp and energy.
    data->ResetBuffData();
    for (const auto& info : lstInfo) {
        // Null entries are skipped. The changes go to the buffed set only, so the origin set stays
        // usable for the next rebuild.
        if (info) ChangeDataByType(role, info->dataType, data->buffedRTData, info->dataVal, false);
    }
    // Sent last so that the attack it carries includes every buff just applied; an empty list
    // sends it as well.
    RoleEvents::Send(EventID::OnRoleRefesh, {role->entityID(), data->GetRealtimeAtk()});
}

}  // namespace Fenmark::Game
