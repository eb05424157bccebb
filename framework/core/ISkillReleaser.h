#pragma once

namespace Halvern {

class ISkill;

// Whoever releases skills; told when one of its skills starts and when it is removed.
// A releaser must outlive the skills it released, and must not destroy a skill
// inside OnSkillRemove (destroy it once the call has returned).
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill* skill) = 0;
    virtual void OnSkillRemove(ISkill* skill) = 0;
};

}  // namespace Halvern
