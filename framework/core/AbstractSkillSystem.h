#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Halvern {

class ISkill;
class ISkillReleaser;
class ISkillReleaseFilter;
class SkillInfo;

// Holds the running skills: releases them past its filters, updates them each
// tick while not paused, and removes them one at a time, by releaser or all at
// once. Owns the skill records; skills, releasers and filters are borrowed and
// must outlive their registration. Main thread only.
class AbstractSkillSystem {
public:
    virtual ~AbstractSkillSystem();
    AbstractSkillSystem(const AbstractSkillSystem&) = delete;
    AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;

    // --- filters (asked from the last registered to the first)
    void RegisterSkillFilter(ISkillReleaseFilter* filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter* filter);

    // --- skills
    // False for a null skill, one already released ("Skill Already Release.") or one a filter refuses.
    bool ReleaseSkill(ISkill* skill, ISkillReleaser* releaser);
    // The skill is told at once; its record leaves the list at the next update.
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(ISkillReleaser* releaser);

    // --- ticking
    // Updates every live skill, from the last released to the first, and drops removed records.
    void Update(float time);
    [[nodiscard]] bool isPause() const { return m_IsPause; }
    void SetIsPause(bool pause) { m_IsPause = pause; }

    [[nodiscard]] int SkillInfoCount() const { return static_cast<int>(m_SkillInfoList.size()); }

protected:
    AbstractSkillSystem() = default;

private:
    void DoSkillRemove(SkillInfo* info);

    std::vector<ISkillReleaseFilter*> m_SkillFilterList;          // registration order
    std::unordered_map<ISkillReleaseFilter*, bool> m_skillFilterMap;  // membership
    std::vector<std::unique_ptr<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Halvern
