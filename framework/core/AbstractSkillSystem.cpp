/*
 * Keeps one pooled record per released skill and removes in two steps. Removing detaches the skill
 * at once but leaves its record in the list, marked kRemove and without a skill; a later unpaused
 * Update erases it and recycles it. List positions therefore stay put while skills stop themselves
 * or each other in the middle of an update.
 */
#include "framework/core/AbstractSkillSystem.h"

#include "framework/core/ISkill.h"
#include "framework/core/ISkillReleaseFilter.h"
#include "framework/core/Log.h"
#include "framework/core/SkillInfo.h"

#include <algorithm>

namespace Halvern {

AbstractSkillSystem::~AbstractSkillSystem() {
    // Skills still running must not keep pointing at this system or its records.
    RemoveAllSkill();
    for (auto& info : m_SkillInfoList) SkillInfo::Recycle2Cache(std::move(info));
}

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter* filter) {
    // The map catches duplicates, so a filter is listed once and a single unregister takes it out.
    if (filter == nullptr || m_skillFilterMap.contains(filter)) return;
    m_skillFilterMap[filter] = true;
    m_SkillFilterList.push_back(filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter* filter) {
    if (m_skillFilterMap.erase(filter) == 0) return;
    m_SkillFilterList.erase(std::find(m_SkillFilterList.begin(), m_SkillFilterList.end(), filter));
}

bool AbstractSkillSystem::ReleaseSkill(ISkill* skill, ISkillReleaser* releaser) {
    if (skill == nullptr) return false;
    if (skill->skillInfo() != nullptr) {
        Log::w("Skill Already Release.");
        return false;
    }
    for (std::size_t i = m_SkillFilterList.size(); i-- > 0;) {
        if (!m_SkillFilterList[i]->CheckSkillReleaseAble(skill, releaser)) return false;
    }
    std::unique_ptr<SkillInfo> info = SkillInfo::Allocate();
    if (!info) {
        Log::e("SkillSystem: no skill record left in the pool");
        return false;
    }
    // The record is linked and listed before DoSkillRelease, because the release hook may already
    // call StopSelf, which reaches the record through the skill.
    info->SetSkill(skill);
    skill->SetSkillInfo(info.get());
    m_SkillInfoList.push_back(std::move(info));
    skill->DoSkillRelease(this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill != nullptr) DoSkillRemove(skill->skillInfo());
}

void AbstractSkillSystem::DoSkillRemove(SkillInfo* info) {
    if (info == nullptr) return;
    info->SetSkillState(SkillState::kRemove);
    ISkill* skill = info->skill();
    // Already detached, as when Update sweeps up a removed record; the skill is not told a second
    // time.
    if (skill == nullptr) return;
    skill->DoSkillRemove();
    skill->SetSkillInfo(nullptr);
    info->SetSkill(nullptr);
}

void AbstractSkillSystem::RemoveAllSkill() {
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        if (m_SkillInfoList[i]->skill() != nullptr) DoSkillRemove(m_SkillInfoList[i].get());
    }
}

void AbstractSkillSystem::RemoveSkillByReleaser(ISkillReleaser* releaser) {
    if (releaser == nullptr) return;
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        ISkill* skill = m_SkillInfoList[i]->skill();
        if (skill != nullptr && skill->skillReleaser() == releaser) DoSkillRemove(m_SkillInfoList[i].get());
    }
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    // By index from the back: an update may release new skills (appended) or remove others.
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        // The list shrinks under this loop only if a skill's update calls Update again.
        if (i >= m_SkillInfoList.size()) continue;
        SkillInfo* info = m_SkillInfoList[i].get();
        if (info->skillState() != SkillState::kRemove && info->skill() != nullptr) {
            // A skill released from here is appended behind i, so this pass does not reach it.
            info->skill()->DoSkillUpdate(time);
            continue;
        }
        DoSkillRemove(info);
        // Moved out first, because erasing the list entry would destroy the record instead of
        // letting it be recycled.
        std::unique_ptr<SkillInfo> removed = std::move(m_SkillInfoList[i]);
        m_SkillInfoList.erase(m_SkillInfoList.begin() + static_cast<std::ptrdiff_t>(i));
        SkillInfo::Recycle2Cache(std::move(removed));
    }
}

}  // namespace Halvern
