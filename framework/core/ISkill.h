#pragma once

namespace Halvern {

class AbstractSkillSystem;
class ISkillReleaser;
class SkillInfo;

// A skill a skill system can run: released by a releaser, updated every tick
// until it stops, then removed.
class ISkill {
public:
    virtual ~ISkill() = default;

    [[nodiscard]] virtual SkillInfo* skillInfo() const = 0;  // nullptr while not released
    virtual void SetSkillInfo(SkillInfo* info) = 0;
    [[nodiscard]] virtual AbstractSkillSystem* skillSystem() const = 0;
    [[nodiscard]] virtual ISkillReleaser* skillReleaser() const = 0;
    virtual void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

}  // namespace Halvern
