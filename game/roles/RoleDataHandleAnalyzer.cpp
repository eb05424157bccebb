#include "game/roles/RoleDataHandleAnalyzer.h"

#include "engine/base/Log.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleData_NoDataPassiveBuff.h"
#include "game/roles/RoleData_PassiveBuff.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleRuntimeData.h"
#include "game/tables/TDSkillConfigTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Fenmark::Game {

namespace {

using Kind = RuntimeDataTypeEnum;

struct ValueHandlerName {
    std::string_view name;
    Kind kind;
    bool hasValue;  // false: the data entry is a round count only
};

constexpr std::array<ValueHandlerName, 10> kValueHandlers = {{
    {"AddNormalDmgRate", Kind::AddNormalDmgRate, true},
    {"AddSkillDmgRate", Kind::AddSkillDmgRate, true},
    {"AddMissRate", Kind::AddMissRate, true},
    {"AddDmgReduceRate", Kind::AddDmgReduceRate, true},
    {"ReduceHitRate", Kind::ReduceHitRate, true},
    {"ShieldAttack", Kind::ShieldAttack, true},
    {"ShieldSkill", Kind::ShieldSkill, true},
    {"Dizzy", Kind::Dizzy, false},
    {"Paralysis", Kind::Paralysis, false},
    {"Freeze", Kind::Freeze, false},
}};

int EntityIdOf(const RoleBase* role) { return role ? role->entityID() : -1; }

}  // namespace

std::unique_ptr<RoleDataHandler> RoleDataHandleAnalyzer::AnalysisData(int index, RoleBase* caster,
                                                                       const TDSkillConfig& skillConf) {
    const auto& names = skillConf.lstHandlers();
    const auto& datas = skillConf.lstHandlerDatas();
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    const std::string_view name = names[static_cast<std::size_t>(index)];
    const auto found = std::find_if(kValueHandlers.begin(), kValueHandlers.end(),
                                    [name](const ValueHandlerName& h) { return h.name == name; });
    if (found == kValueHandlers.end()) {
        LOG_E("{0} unknown.", name);
        return nullptr;
    }
    if (index >= static_cast<int>(datas.size())) return nullptr;
    const std::string_view data = datas[static_cast<std::size_t>(index)];
    const int type = static_cast<int>(found->kind);
    if (found->hasValue) return RoleData_PassiveBuff::Build(type, data, caster, &skillConf);
    return RoleData_NoDataPassiveBuff::Build(type, data, caster, &skillConf);
}

void RoleDataHandleAnalyzer::ChangeDataByType(RoleBase* role, int type, RoleRuntimeData& data, int dataVal,
                                              bool isRate) {
    (void)isRate;
    switch (static_cast<Kind>(type)) {
        case Kind::DeathExplode:
            data.isDeathExplode = true;
            data.deathExplodeValue += dataVal;
            break;
        case Kind::God: data.isGod = true; break;
        case Kind::ReduceHitRate: break;
        case Kind::ImmuneMagicDmg: data.isImmuneMagic = true; break;
        case Kind::ImmunePhysicsDmg: data.isImmunePhysics = true; break;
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
        case Kind::AttackRecoverHp: data.atkRecover += static_cast<float>(dataVal) / 10000.f; break;
        case Kind::AddCoinDrop: data.goldAddRate += dataVal; break;
        case Kind::AddItemDrop: data.dropRate += dataVal; break;
        case Kind::ShieldAttack: data.AddShieldAttack(role, dataVal); break;
        case Kind::ShieldSkill: data.AddShieldSkill(role, dataVal); break;
        case Kind::Count: break;
    }
}

void RoleDataHandleAnalyzer::RefreshRoleData(RoleBase* role, const std::vector<std::shared_ptr<RoleBuffInfo>>& lstInfo) {
    RoleData* data = role ? role->baseData() : nullptr;
    if (!data) return;
    data->ResetBuffData();
    for (const auto& info : lstInfo) {
        if (info) ChangeDataByType(role, info->dataType, data->buffedRTData, info->dataVal, false);
    }
    RoleEvents::Send(EventID::OnRoleRefesh, {role->entityID(), data->GetRealtimeAtk()});
}

}  // namespace Fenmark::Game
