#pragma once

#include "framework/core/ICacheAble.h"
#include "framework/core/SkillState.h"

#include <memory>

namespace Halvern {

class ISkill;

// The skill system's record of one released skill: its id, state and skill.
// Pooled; the system's list owns it while the skill runs. Main thread only.
class SkillInfo : public ICacheAble {
public:
    // --- life
    // A record from the pool with the next id (the first is 1); nullptr when the pool refuses.
    [[nodiscard]] static std::unique_ptr<SkillInfo> Allocate();
    static void Recycle2Cache(std::unique_ptr<SkillInfo> info);
    // The next id handed out is 1 again.
    static void ResetSkillID() { s_NextSkillID = 0; }

    // --- record
    [[nodiscard]] int skillID() const { return m_SkillID; }
    [[nodiscard]] ISkill* skill() const { return m_Skill; }
    void SetSkill(ISkill* skill) { m_Skill = skill; }
    [[nodiscard]] SkillState skillState() const { return m_SkillState; }
    void SetSkillState(SkillState state) { m_SkillState = state; }

    // --- pool
    void OnCacheReset() override;
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    static int s_NextSkillID;  // last id handed out

    int m_SkillID = -1;  // -1 while not in use
    SkillState m_SkillState = SkillState::kUnInit;
    ISkill* m_Skill = nullptr;  // borrowed from whoever released it
    bool m_CacheFlag = false;
};

}  // namespace Halvern
