/*
 * Checks that skill infos draw rising ids from a shared counter and return to a cache for reuse.
 */
#include "framework/core/SkillInfo.h"

#include "framework/core/ObjectPool.h"

#include <gtest/gtest.h>

using Halvern::ObjectPool;
using Halvern::SkillInfo;
using Halvern::SkillState;

TEST(SkillInfoTest, IdsCountFromOneAndResetToUnused) {
    // The counter outlives a test, so it has to restart here for the ids to be predictable.
    SkillInfo::ResetSkillID();
    auto first = SkillInfo::Allocate();
    auto second = SkillInfo::Allocate();
    EXPECT_EQ(first->skillID(), 1);
    EXPECT_EQ(second->skillID(), 2);
    second->SetSkillState(SkillState::kRemove);
    SkillInfo* raw = second.get();
    SkillInfo::Recycle2Cache(std::move(second));
    // The cache keeps the object alive, so the raw pointer may still be read.
    EXPECT_EQ(raw->skillID(), -1);
    EXPECT_EQ(raw->skillState(), SkillState::kUnInit);
    auto reused = SkillInfo::Allocate();
    EXPECT_EQ(reused.get(), raw);  // last in, first out
    EXPECT_EQ(reused->skillID(), 3);
    SkillInfo::ResetSkillID();
    EXPECT_EQ(SkillInfo::Allocate()->skillID(), 1);
    SkillInfo::Recycle2Cache(nullptr);
}
