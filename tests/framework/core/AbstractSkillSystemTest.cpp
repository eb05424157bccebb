/*
 * Checks the life of a skill inside a skill system: release, filtering, updating, pausing and
 * removal. Fakes for the skill, releaser and filter write to a shared journal, which the tests
 * compare with the expected order of calls. Removal has two stages: the skill is unlinked and told
 * at once, while its SkillInfo record stays counted until a later unpaused Update returns it to
 * the pool. Skills and systems may be destroyed in either order, and each must let go of the
 * other.
 */
#include "framework/core/AbstractSkillSystem.h"

#include "SkillFakes.h"
#include "engine/base/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/SkillInfo.h"

#include <gtest/gtest.h>

#include <memory>

using Halvern::ObjectPool;
using Halvern::SkillInfo;
using Halvern::SkillState;
using namespace Halvern::Testing;

namespace {

class AbstractSkillSystemTest : public ::testing::Test {
protected:
    // The ID counter outlives a single system, so without this reset the expected IDs 1 and 2
    // would depend on which tests ran earlier.
    void SetUp() override { SkillInfo::ResetSkillID(); }

    // Declared before m_System and therefore destroyed after it, so the fakes' journal is still
    // there while the system is torn down.
    std::vector<std::string> m_Journal;
    SkillSystemFake m_System;
};

}  // namespace

TEST_F(AbstractSkillSystemTest, ReleaseLinksTheSkillAndTellsTheReleaser) {
    SkillReleaserFake releaser(&m_Journal);  // outlives the skill it releases
    SkillFake skill("a", &m_Journal);
    ASSERT_TRUE(m_System.ReleaseSkill(&skill, &releaser));
    ASSERT_NE(skill.skillInfo(), nullptr);
    EXPECT_EQ(skill.skillInfo()->skillID(), 1);
    EXPECT_EQ(skill.skillInfo()->skill(), &skill);
    EXPECT_EQ(skill.skillSystem(), &m_System);
    EXPECT_EQ(skill.skillReleaser(), &releaser);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"release a", "releaser told release"}));

    SkillFake second("b", &m_Journal);
    ASSERT_TRUE(m_System.ReleaseSkill(&second, nullptr));
    EXPECT_EQ(second.skillInfo()->skillID(), 2);
    // A null skill is refused, whereas a null releaser, as in the release above, is accepted.
    EXPECT_FALSE(m_System.ReleaseSkill(nullptr, &releaser));
}

TEST_F(AbstractSkillSystemTest, ReleasingTwiceIsRefusedWithAWarning) {
    SkillFake skill("a", &m_Journal);
    ASSERT_TRUE(m_System.ReleaseSkill(&skill, nullptr));
    // Capturing starts after the first release, so the warning can only come from the second.
    Engine::LogCapture capture;
    EXPECT_FALSE(m_System.ReleaseSkill(&skill, nullptr));
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "Skill Already Release."));
    EXPECT_EQ(m_System.SkillInfoCount(), 1);
}

TEST_F(AbstractSkillSystemTest, FiltersAreAskedFromTheLastRegistered) {
    SkillFilterFake first("first", true, &m_Journal);
    SkillFilterFake second("second", false, &m_Journal);
    m_System.RegisterSkillFilter(&first);
    m_System.RegisterSkillFilter(&second);
    m_System.RegisterSkillFilter(&first);  // already registered: ignored
    SkillFake skill("a", &m_Journal);
    EXPECT_FALSE(m_System.ReleaseSkill(&skill, nullptr));
    // One refusal ends the questioning, so "first" is never asked. Had the repeated registration
    // been appended, "first" would have been asked ahead of "second".
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"asked second"}));
    // A refused skill gets no record, which is what allows the same skill to be released again
    // below.
    EXPECT_EQ(skill.skillInfo(), nullptr);

    m_System.UnRegisterSkillFilter(&second);
    m_Journal.clear();
    EXPECT_TRUE(m_System.ReleaseSkill(&skill, nullptr));
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"asked first", "release a"}));
}

TEST_F(AbstractSkillSystemTest, StopSelfDuringUpdateLeavesAtTheNextUpdate) {
    SkillReleaserFake releaser(&m_Journal);
    SkillFake skill("a", &m_Journal);
    skill.m_OnUpdate = [](SkillFake& self) { self.StopSelf(); };
    ASSERT_TRUE(m_System.ReleaseSkill(&skill, &releaser));
    // Fetched now because stopping clears the skill's link to its record, and the test still wants
    // to read the record's state.
    SkillInfo* info = skill.skillInfo();
    m_Journal.clear();
    // Counted while the record is in use, so its return must raise the number by exactly one.
    const int cachedBefore = ObjectPool<SkillInfo>::S().currentCount();

    m_System.Update(0.5f);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"update a", "remove a", "releaser told remove"}));
    EXPECT_EQ(skill.skillInfo(), nullptr);
    EXPECT_EQ(skill.skillSystem(), nullptr);
    // The update in which the skill stops itself still counts towards its running time.
    EXPECT_FLOAT_EQ(skill.runTime(), 0.5f);
    EXPECT_EQ(m_System.SkillInfoCount(), 1);  // the record waits for the next update
    EXPECT_EQ(info->skillState(), SkillState::kRemove);

    m_System.Update(0.5f);
    EXPECT_EQ(m_System.SkillInfoCount(), 0);
    EXPECT_EQ(ObjectPool<SkillInfo>::S().currentCount(), cachedBefore + 1);
    // The second update reclaims the record without calling the skill again, so its count stays at
    // 1.
    EXPECT_EQ(skill.m_UpdateCount, 1);
}

TEST_F(AbstractSkillSystemTest, PauseStopsUpdatesAndCleanUp) {
    SkillFake running("a", &m_Journal);
    SkillFake removed("b", &m_Journal);
    m_System.ReleaseSkill(&running, nullptr);
    m_System.ReleaseSkill(&removed, nullptr);
    m_System.RemoveSkill(&removed);
    m_System.SetIsPause(true);
    // One skill is live and one already removed. A paused system neither updates the first nor
    // drops the record of the second, so the count stays at 2 until the pause is lifted.
    m_System.Update(1.f);
    EXPECT_EQ(running.m_UpdateCount, 0);
    EXPECT_EQ(m_System.SkillInfoCount(), 2);
    m_System.SetIsPause(false);
    m_System.Update(1.f);
    EXPECT_EQ(running.m_UpdateCount, 1);
    EXPECT_EQ(m_System.SkillInfoCount(), 1);
}

TEST_F(AbstractSkillSystemTest, UpdatesRunFromTheLastReleased) {
    SkillFake a("a", &m_Journal);
    SkillFake b("b", &m_Journal);
    SkillFake c("c", &m_Journal);
    for (SkillFake* s : {&a, &b, &c}) m_System.ReleaseSkill(s, nullptr);
    m_Journal.clear();
    m_System.Update(0.1f);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"update c", "update b", "update a"}));
}

TEST_F(AbstractSkillSystemTest, RemoveByReleaserAndAll) {
    SkillReleaserFake mine(&m_Journal);
    SkillReleaserFake other(&m_Journal);
    SkillFake a("a", &m_Journal);
    SkillFake b("b", &m_Journal);
    SkillFake c("c", &m_Journal);
    m_System.ReleaseSkill(&a, &mine);
    m_System.ReleaseSkill(&b, &other);
    m_System.ReleaseSkill(&c, &mine);
    m_Journal.clear();
    m_System.RemoveSkillByReleaser(&mine);
    // Matching skills are removed from the last released, and the releaser is told after each one.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"remove c", "releaser told remove", "remove a", "releaser told remove"}));
    EXPECT_NE(b.skillInfo(), nullptr);
    // A null releaser leaves b alone: it is still there for RemoveAllSkill to remove.
    m_System.RemoveSkillByReleaser(nullptr);
    m_Journal.clear();
    m_System.RemoveAllSkill();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"remove b", "releaser told remove"}));
    // Even a step of zero time clears out the removed records.
    m_System.Update(0.f);
    EXPECT_EQ(m_System.SkillInfoCount(), 0);
}

TEST_F(AbstractSkillSystemTest, DestroyedSkillLeavesItsSystem) {
    // Held by a pointer so that the skill can be destroyed while the system is still running.
    auto skill = std::make_unique<SkillFake>("a", &m_Journal);
    m_System.ReleaseSkill(skill.get(), nullptr);
    skill.reset();
    m_System.Update(0.1f);  // nothing left to call into
    EXPECT_EQ(m_System.SkillInfoCount(), 0);

    // And a system that goes first lets go of its skills.
    SkillFake survivor("b", &m_Journal);
    {
        // The inner scope ends the system first. Its destruction must clear the survivor's links,
        // which would otherwise point at a dead system and its record.
        SkillSystemFake shortLived;
        shortLived.ReleaseSkill(&survivor, nullptr);
    }
    EXPECT_EQ(survivor.skillSystem(), nullptr);
    EXPECT_EQ(survivor.skillInfo(), nullptr);
}
