/*
 * Keeps the buffs on a role: records live in two tables of the role data, tick kinds in one and
 * the other kinds in the second, one record to a kind. OnBuffAdd stores a record, starts its
 * effect and has the handler time it; a round of the role then fires due ticks, heals, advances
 * the timers and removes what has run out. Untick kinds change the role's numbers through
 * RefreshValues, tick kinds act by sending packets that RoleAttrCompo receives. Listeners may tear
 * the component down during an event, so several steps test the pointers again after sending.
 */
#include "game/roles/RoleBuffCompo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EventSystem.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffHandler.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDataHandleAnalyzer.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDModelConfigTable.h"

#include <string>
#include <vector>

namespace Fenmark::Game {

namespace {

using Kind = RuntimeDataTypeEnum;

// The tick kinds are one unbroken run of enum values with both ends included, so a kind inserted
// between them becomes a tick kind.
constexpr int kFirstTickKind = static_cast<int>(Kind::FireAtkRatio);
constexpr int kLastTickKind = static_cast<int>(Kind::RecoverHpPerTurn);

// Copies the shared pointers, so records stay alive and a loop over them stays valid while the
// table is changed.
std::vector<std::shared_ptr<RoleBuffInfo>> RecordsOf(const RoleData::BuffTable& table) {
    std::vector<std::shared_ptr<RoleBuffInfo>> records;
    records.reserve(table.size());
    for (const auto& [type, info] : table) records.push_back(info);
    return records;
}

}  // namespace

RoleBuffCompo::RoleBuffCompo(RoleData* data) : m_BuffHandler(std::make_unique<RoleBuffHandler>()), m_Data(data) {}

RoleBuffCompo::~RoleBuffCompo() = default;

bool RoleBuffCompo::IsTickKind(int dataType) { return dataType >= kFirstTickKind && dataType <= kLastTickKind; }

// A value kind is a debuff when it lowers: AddAtk with -5 is one, with 5 or 0 it is not. The
// second group is a debuff whatever its value; a kind that is not listed counts as a buff.
bool RoleBuffCompo::IsDebuff(const RoleBuffInfo& info) {
    switch (static_cast<Kind>(info.dataType)) {
        case Kind::AddHp:
        case Kind::AddMp:
        case Kind::AddAtk:
        case Kind::AddDef:
        case Kind::AddSkillDmgRate:
        case Kind::AddNormalDmgRate:
        case Kind::AddShieldDmgRate:
        case Kind::AddDodgeRate:
        case Kind::AddCritRate:
        case Kind::AddCritDmgRate:
        case Kind::AddDmgReduceRate:
        case Kind::AttackRecoverHp: return info.dataVal < 0;
        case Kind::DeathExplode:
        case Kind::Dizzy:
        case Kind::Paralysis:
        case Kind::Freeze:
        case Kind::FireAtkRatio:
        case Kind::PoisonAtkRatio:
        case Kind::BleedAtkRatio:
        case Kind::FrostAtkRatio: return true;
        default: return false;
    }
}

void RoleBuffCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_RoleOwner = dynamic_cast<RoleBase*>(owner);
    auto& events = Halvern::EventSystem::S();
    events.Register(EventID::OnBattleNewRound, Halvern::OnEvent(this, &RoleBuffCompo::CheckBuffRound));
    events.Register(EventID::OnBuffAdd, Halvern::OnEvent(this, &RoleBuffCompo::OnBuffAdd));
    events.Register(EventID::OnBuffClean, Halvern::OnEvent(this, &RoleBuffCompo::CheckBuffClean));
    m_DictBuffEffects.clear();
    m_BuffHandler = std::make_unique<RoleBuffHandler>();
}

// CleanAll needs m_Data and m_RoleOwner to find the records and send the removals, so both are
// cleared after it.
void RoleBuffCompo::OnDestory() {
    BaseComponent::OnDestory();
    auto& events = Halvern::EventSystem::S();
    events.UnRegister(EventID::OnBattleNewRound, Halvern::OnEvent(this, &RoleBuffCompo::CheckBuffRound));
    events.UnRegister(EventID::OnBuffAdd, Halvern::OnEvent(this, &RoleBuffCompo::OnBuffAdd));
    events.UnRegister(EventID::OnBuffClean, Halvern::OnEvent(this, &RoleBuffCompo::CheckBuffClean));
    CleanAll();
    m_BuffHandler.reset();
    m_Data = nullptr;
    m_RoleOwner = nullptr;
}

Engine::GameObject* RoleBuffCompo::BuffEffectOf(const RoleBuffInfo* info) const {
    const auto found = m_DictBuffEffects.find(info);
    return found == m_DictBuffEffects.end() ? nullptr : found->second.Get();
}

// --- adding

void RoleBuffCompo::OnBuffAdd(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || !m_Data || !m_BuffHandler || args.size() < 2 ||
        !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) {
        return;
    }
    std::shared_ptr<RoleBuffInfo> info = RoleEvents::BuffOf(args[1]);
    if (!info || m_Data->hp() <= 0) return;
    const bool existed = RecorcdBuffToDict(info);
    // By now info may have been switched to the kept record, so the timer belongs to the one in
    // the table.
    m_BuffHandler->RecordBuffTime(info, existed);
}

// Returns whether the kind was already present. If so, the new values are copied into the old
// record, and neither OnBuffAdd2Role nor a second effect follows.
bool RoleBuffCompo::RecorcdBuffToDict(std::shared_ptr<RoleBuffInfo>& info) {
    const bool isTick = IsTickKind(info->dataType);
    RoleData::BuffTable& table = isTick ? m_Data->dictRoleBuffTick : m_Data->dictRoleBuffUntick;
    const auto found = table.find(info->dataType);
    const bool existed = found != table.end();
    if (existed) {
        found->second->CopyNewInfoValue(*info);
        info = found->second;  // the kept record is the one timed
    } else {
        table.emplace(info->dataType, info);
        RoleEvents::Send(EventID::OnBuffAdd2Role, {m_RoleOwner->entityID(), Engine::Value(info)});
        AddBuffEffect(*info);
    }
    // Tick kinds do not enter the refresh; they act in CheckBuffRound.
    if (!isTick) RefreshValues();
    return existed;
}

// Works on the caller's list instead of the two tables, so no kind is looked up and duplicates
// stay side by side.
void RoleBuffCompo::RecorcdBuffToLst(std::vector<std::shared_ptr<RoleBuffInfo>>& list,
                                     const std::shared_ptr<RoleBuffInfo>& info) {
    if (!m_RoleOwner || !info) return;
    list.push_back(info);
    RoleEvents::Send(EventID::OnBuffAdd2Role, {m_RoleOwner->entityID(), Engine::Value(info)});
    AddBuffEffect(*info);
    RoleDataHandleAnalyzer::RefreshRoleData(m_RoleOwner, list);
}

// Passes the whole table on, so it has to run after an insert or erase, not before.
void RoleBuffCompo::RefreshValues() { RoleDataHandleAnalyzer::RefreshRoleData(m_RoleOwner, RecordsOf(m_Data->dictRoleBuffUntick)); }

// --- rounds

void RoleBuffCompo::CheckBuffRound(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || !m_Data || !m_BuffHandler || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) {
        return;
    }
    // A dead role gets no ticks or heal, but its timers below still advance.
    if (m_Data->hp() > 0) {
        // A tick may kill the role or end the buff component's role; work on a snapshot.
        for (const auto& info : RecordsOf(m_Data->dictRoleBuffTick)) {
            if (!m_Data) return;
            if (!info->TickBuffInterval() || !IsTickKind(info->dataType)) continue;
            int value = info->dataVal;
            if (info->isRate) value *= m_Data->buffedRTData.maxHp;
            SendRoundPac(EventID::OnBuffTickDmg, value);
        }
        if (!m_Data) return;
        CheckStaticBuff();
    }
    if (!m_BuffHandler) return;
    // Counted up first, so a buff due in the new round ends in this same call.
    m_BuffHandler->AddRound();
    CheckRoundBuff();
}

// The role is named as source, but the caster is left empty: no attacker's miss chance is rolled
// and a death reports no killer.
void RoleBuffCompo::SendRoundPac(EventID id, int value) {
    auto pac = std::make_shared<RoleDmgPac>();
    pac->srcRoleId = m_RoleOwner->entityID();
    pac->dmgVal = static_cast<float>(value);
    pac->dmgType = RoleAttrType::None;
    RoleEvents::Send(id, {m_RoleOwner->entityID(), Engine::Value(std::move(pac)), Engine::Value()});
}

void RoleBuffCompo::CheckStaticBuff() {
    const int heal = m_Data->buffedRTData.hotRecHp;
    // Positive, so ReceiveDmg adds it without defence or reduction: 30 gives back 30 points.
    if (heal > 0) SendRoundPac(EventID::OnRoleNormalDmg, heal);
}

void RoleBuffCompo::CheckRoundBuff() {
    // Takes one due record per call until null comes back. Both pointers are tested again because
    // a removal event may have destroyed the component.
    while (m_BuffHandler && m_Data) {
        const std::shared_ptr<RoleBuffInfo> due = m_BuffHandler->CheckBuffRound();
        if (!due) break;
        RemoveBuffEffect(due.get());
        RemoveBuffFromPawnTable(due);
    }
}

// --- cleaning

void RoleBuffCompo::CheckBuffClean(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || !m_Data || args.size() < 2 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) {
        return;
    }
    bool cleanDebuff = false;
    // True clears debuffs, false clears the rest; an argument that is no bool clears nothing.
    if (!args[1].TryGet(cleanDebuff)) return;
    for (const auto& info : RecordsOf(m_Data->dictRoleBuffUntick)) CleanBuff(info, cleanDebuff);
    for (const auto& info : RecordsOf(m_Data->dictRoleBuffTick)) CleanBuff(info, cleanDebuff);
}

void RoleBuffCompo::CleanBuff(const std::shared_ptr<RoleBuffInfo>& info, bool cleanDebuff) {
    if (!m_Data || IsDebuff(*info) != cleanDebuff) return;
    RemoveBuffEffect(info.get());
    // Its timer goes too: left behind it would end a later buff of the same kind early.
    if (m_BuffHandler) m_BuffHandler->RemoveTimerOf(info.get());
    RemoveBuffFromPawnTable(info);
}

// Compares the record itself, not just its kind, so an outdated record cannot remove the one that
// took its place. The table is updated before OnBuffRemove goes out, so listeners find the buff
// gone.
void RoleBuffCompo::RemoveBuffFromPawnTable(const std::shared_ptr<RoleBuffInfo>& info) {
    if (!m_Data || !m_RoleOwner) return;
    auto untick = m_Data->dictRoleBuffUntick.find(info->dataType);
    if (untick != m_Data->dictRoleBuffUntick.end() && untick->second == info) {
        m_Data->dictRoleBuffUntick.erase(untick);
        RefreshValues();
    } else {
        auto tick = m_Data->dictRoleBuffTick.find(info->dataType);
        if (tick == m_Data->dictRoleBuffTick.end() || tick->second != info) return;  // already gone: no second removal
        m_Data->dictRoleBuffTick.erase(tick);
    }
    RoleEvents::Send(EventID::OnBuffRemove, {m_RoleOwner->entityID(), Engine::Value(info)});
}

// Effects end first, then the records leave one by one with their events.
void RoleBuffCompo::CleanAll() {
    if (!m_Data || !m_RoleOwner) return;
    std::vector<std::shared_ptr<RoleBuffInfo>> all = RecordsOf(m_Data->dictRoleBuffTick);
    for (const auto& info : RecordsOf(m_Data->dictRoleBuffUntick)) all.push_back(info);
    for (const auto& info : all) RemoveBuffEffect(info.get());
    for (const auto& info : all) RemoveBuffFromPawnTable(info);
    if (!m_Data) return;
    m_Data->dictRoleBuffTick.clear();
    m_Data->dictRoleBuffUntick.clear();
    m_DictBuffEffects.clear();
}

// --- effects

void RoleBuffCompo::AddBuffEffect(RoleBuffInfo& info) {
    IRoleBattle* battle = RoleBattle::Get();
    if (info.buffEff.empty() || !battle) return;
    Engine::Vector3 pos;
    if (info.buffEffPos == "head") {
        pos = m_Data->GetHeadPos();
    } else if (info.buffEffPos == "feet") {
        pos = m_Data->GetFeetPos();
    } else {
        pos = m_Data->GetBodyCenter();
    }
    // A name containing LV gets the body size appended: one ending in LV with size 2 then ends in
    // LV2. The record itself is changed, not a copy.
    if (info.buffEff.find("LV") != std::string::npos && m_Data->modelSet()) {
        info.buffEff += std::to_string(m_Data->modelSet()->bodySize());
    }
    Engine::GameObject* effect = battle->PlayPosEffect(info.buffEff, pos);
    if (!effect) return;
    battle->SetEffectLayers(effect, m_Data->GetSortingOrder());
    // Attached to the model so that it moves with the role; without one it stays where it was
    // played.
    if (Engine::Transform* model = m_Data->trsModel()) effect->GetTransform()->SetParent(model, true);
    battle->SetEffectEndless(effect);
    // The key is the record's address, so the entry has to be removed before the record is freed.
    m_DictBuffEffects[&info] = Engine::Ref<Engine::GameObject>(effect);
}

void RoleBuffCompo::RemoveBuffEffect(const RoleBuffInfo* info) {
    const auto found = m_DictBuffEffects.find(info);
    // Also the way out for buffs without an effect and for a second call.
    if (found == m_DictBuffEffects.end()) return;
    Engine::GameObject* effect = found->second.Get();
    m_DictBuffEffects.erase(found);
    IRoleBattle* battle = RoleBattle::Get();
    if (effect && battle) {
        effect->SetActive(true);
        battle->EndEffect(effect);
    }
}

}  // namespace Fenmark::Game
