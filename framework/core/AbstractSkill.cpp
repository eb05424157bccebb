/*
 * The system hands itself and the releaser in on release, and removal takes both links away again
 * after the hooks have run. In each direction the subclass hook comes before the releaser's
 * callback.
 */
#include "framework/core/AbstractSkill.h"

#include "framework/core/AbstractSkillSystem.h"
#include "framework/core/ISkillReleaser.h"

namespace Halvern {

AbstractSkill::~AbstractSkill() {
    // The system keeps a pointer to every released skill; it must not outlive the skill.
    if (m_SkillSystem != nullptr && m_SkillInfo != nullptr) m_SkillSystem->RemoveSkill(this);
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) {
    m_RunTime = 0.f;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    // Tests the member, not the parameter: if OnSkillRelease stopped the skill, the link is
    // already null and no release is reported after the removal.
    if (m_SkillReleaser != nullptr) m_SkillReleaser->OnSkillRelease(this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser != nullptr) {
        m_SkillReleaser->OnSkillRemove(this);
        m_SkillReleaser = nullptr;
    }
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    if (m_SkillSystem != nullptr) m_SkillSystem->RemoveSkill(this);
}

}  // namespace Halvern
