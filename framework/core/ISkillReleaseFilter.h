#pragma once

namespace Halvern {

class ISkill;
class ISkillReleaser;

// Asked before a skill is released; false refuses the release.
class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;
    [[nodiscard]] virtual int filterSort() const = 0;  // not used by the system
    [[nodiscard]] virtual bool CheckSkillReleaseAble(ISkill* skill, ISkillReleaser* releaser) = 0;
};

}  // namespace Halvern
