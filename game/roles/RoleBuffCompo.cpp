#include "game/roles/RoleBuffCompo.h"

#include "framework/core/EventSystem.h"
#include "game/core/GameExtensions.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleDataHandleAnalyzer.h"
#include "game/roles/RoleEvents.h"

#include <vector>

namespace Fenmark::Game {

namespace {
constexpr int kFirstTickKind = static_cast<int>(RuntimeDataTypeEnum::FireAtkRatio);
constexpr int kLastTickKind = static_cast<int>(RuntimeDataTypeEnum::RecoverHpPerTurn);
}  // namespace

bool RoleBuffCompo::IsTickKind(int dataType) { return dataType >= kFirstTickKind && dataType <= kLastTickKind; }

void RoleBuffCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_RoleOwner = dynamic_cast<RoleBase*>(owner);
    Halvern::EventSystem::S().Register(EventID::OnBuffAdd, Halvern::OnEvent(this, &RoleBuffCompo::OnBuffAdd));
}

void RoleBuffCompo::OnDestory() {
    Halvern::EventSystem::S().UnRegister(EventID::OnBuffAdd, Halvern::OnEvent(this, &RoleBuffCompo::OnBuffAdd));
    CleanAll();
    m_Data = nullptr;
    m_RoleOwner = nullptr;
}

void RoleBuffCompo::OnBuffAdd(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!m_RoleOwner || !m_Data || args.size() < 2 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) {
        return;
    }
    const std::shared_ptr<RoleBuffInfo> info = RoleEvents::BuffOf(args[1]);
    if (!info || m_Data->hp() <= 0) return;
    const bool isTick = IsTickKind(info->dataType);
    RoleData::BuffTable& table = isTick ? m_Data->dictRoleBuffTick : m_Data->dictRoleBuffUntick;
    const auto found = table.find(info->dataType);
    if (found != table.end()) {
        found->second->CopyNewInfoValue(*info);
    } else {
        table.emplace(info->dataType, info);
        RoleEvents::Send(EventID::OnBuffAdd2Role, {m_RoleOwner->entityID(), Engine::Value(info)});
    }
    if (!isTick) RefreshValues();
}

void RoleBuffCompo::RefreshValues() {
    std::vector<std::shared_ptr<RoleBuffInfo>> values;
    values.reserve(m_Data->dictRoleBuffUntick.size());
    for (const auto& [type, info] : m_Data->dictRoleBuffUntick) values.push_back(info);
    RoleDataHandleAnalyzer::RefreshRoleData(m_RoleOwner, values);
}

void RoleBuffCompo::RemoveBuff(const std::shared_ptr<RoleBuffInfo>& info) {
    const bool isTick = IsTickKind(info->dataType);
    RoleData::BuffTable& table = isTick ? m_Data->dictRoleBuffTick : m_Data->dictRoleBuffUntick;
    const auto found = table.find(info->dataType);
    if (found == table.end() || found->second != info) return;
    table.erase(found);
    if (!isTick) RefreshValues();
    RoleEvents::Send(EventID::OnBuffRemove, {m_RoleOwner->entityID(), Engine::Value(info)});
}

void RoleBuffCompo::CleanAll() {
    if (!m_Data || !m_RoleOwner) return;
    std::vector<std::shared_ptr<RoleBuffInfo>> all;
    for (const auto& [type, info] : m_Data->dictRoleBuffTick) all.push_back(info);
    for (const auto& [type, info] : m_Data->dictRoleBuffUntick) all.push_back(info);
    for (const auto& info : all) RemoveBuff(info);
    m_Data->dictRoleBuffTick.clear();
    m_Data->dictRoleBuffUntick.clear();
}

}  // namespace Fenmark::Game
