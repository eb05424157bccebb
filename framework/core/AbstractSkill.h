#pragma once

#include "framework/core/ISkill.h"

namespace Halvern {

// Base of concrete skills: keeps the run time since release and the links to
// its record, system and releaser; concrete skills override the On... hooks.
// A released skill that is destroyed first leaves its system. Main thread only.
class AbstractSkill : public ISkill {
public:
    AbstractSkill() = default;
    ~AbstractSkill() override;
    AbstractSkill(const AbstractSkill&) = delete;
    AbstractSkill& operator=(const AbstractSkill&) = delete;

    // --- links
    [[nodiscard]] SkillInfo* skillInfo() const override { return m_SkillInfo; }
    void SetSkillInfo(SkillInfo* info) override { m_SkillInfo = info; }
    [[nodiscard]] AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    [[nodiscard]] ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }

    // --- life, called by the system
    void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

    [[nodiscard]] float runTime() const { return m_RunTime; }
    // Asks the system, if any, to remove this skill.
    void StopSelf();

protected:
    virtual void OnSkillUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0.f;  // seconds since release
    SkillInfo* m_SkillInfo = nullptr;            // owned by the system's list
    AbstractSkillSystem* m_SkillSystem = nullptr;  // borrowed while released
    ISkillReleaser* m_SkillReleaser = nullptr;     // borrowed while released
};

}  // namespace Halvern
