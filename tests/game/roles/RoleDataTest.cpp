/*
 * Checks the numbers a role's data works out: attack, damage packets, recovery, clamped hit points
 * and energy, ratios, the element rule, body size, and the fallbacks for ids without a row. The
 * tests build a real hero or monster from the fixture tables, overwrite fields of its buffedRTData
 * where needed, then call the getter or setter under test. Changes that are announced to other
 * parts of the game are observed through an EventRecorder. Several tests walk a table of cases on
 * one shared role, so each case has to set the fields its result depends on.
 */
#include "game/roles/RoleData.h"

#include "game/roles/FriendData.h"
#include "game/roles/MonsterData.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <array>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

class RoleDataTest : public RoleTest {};

// The result is normalDmgRate * (atk + tmpAddAtk) cut to an integer: 1.5 * (33 + 6) = 58.5 gives
// 58, not 59. The bonus sits inside the bracket, so 2 * (10 - 3) is 14, and a negative sum passes
// through unclamped, as -4 shows.
TEST_F(RoleDataTest, CurrentAttackIsTheMultiplierTimesAttackAndBonusTruncated) {
    struct Case {
        float normalDmgRate;
        int atk;
        int tmpAddAtk;
        int expected;
    };
    const Case cases[] = {{1.f, 33, 6, 39}, {1.5f, 33, 6, 58}, {0.f, 50, 0, 0}, {2.f, 10, -3, 14}, {1.f, -4, 0, -4}};
    auto hero = NewFriend(1);
    RoleData& data = *hero->baseData();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalDmgRate << " x (" << c.atk << " + " << c.tmpAddAtk << ")");
        data.buffedRTData.normalDmgRate = c.normalDmgRate;
        data.buffedRTData.atk = c.atk;
        data.tmpAddAtk = c.tmpAddAtk;
        EXPECT_EQ(data.GetRealtimeAtk(), c.expected);
    }
}

// A critical packet scales the attack by critDmgRate percent: 40 * 150 / 100 = 60, carried as -60
// because damage is negative in a packet. Without a critical hit the rate is ignored and the plain
// -40 is sent.
TEST_F(RoleDataTest, NormalHitPacketsAreCriticalByTheCritRate) {
    struct Case {
        int critRate;
        int critDmgRate;
        float expected;
        bool isCrit;
    };
    // Crit rates of 100 and of 0 or below leave nothing to chance, so the cases hold whatever the
    // random draw. In the fourth one a damage rate of 100 leaves the value at -40, and isCrit
    // alone tells that the hit was critical.
    const Case cases[] = {{100, 150, -60.f, true}, {0, 150, -40.f, false}, {100, 200, -80.f, true},
                          {100, 100, -40.f, true}, {-5, 150, -40.f, false}};
    auto hero = NewFriend(1);
    RoleData& data = *hero->baseData();
    data.buffedRTData.atk = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "critRate " << c.critRate << ", critDmgRate " << c.critDmgRate);
        data.buffedRTData.critRate = c.critRate;
        data.buffedRTData.critDmgRate = c.critDmgRate;
        const auto pac = data.CalcRoleNormalDmg();
        EXPECT_FLOAT_EQ(pac->dmgVal, c.expected);
        EXPECT_EQ(pac->isCrit, c.isCrit);
        EXPECT_EQ(pac->srcRoleId, hero->entityID());
        EXPECT_EQ(pac->dmgType, RoleAttrType::Water);
        EXPECT_EQ(pac->hitEff, "hero_1_hit");
        EXPECT_FALSE(pac->shakeCam);
    }
}

// Recovery is atkRecover times the target's maximum hit points, raised to 1 if it comes out
// smaller: 0.0003 * 1000 = 0.3 gives 1, and 0.05 * 1000 gives 50. The floor depends on the rate,
// not on the product, so 0.5 of 0 still gives 1, while a rate of zero or below gives 0.
TEST_F(RoleDataTest, AttackRecoveryIsAtLeastOnePointWhileItIsAboveZero) {
    struct Case {
        float atkRecover;
        int targetMaxHp;
        int expected;
    };
    const Case cases[] = {{0.0003f, 1000, 1}, {0.f, 1000, 0}, {0.05f, 1000, 50}, {-0.1f, 1000, 0}, {0.5f, 0, 1}};
    auto hero = NewFriend(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atkRecover << " of " << c.targetMaxHp);
        hero->baseData()->buffedRTData.atkRecover = c.atkRecover;
        EXPECT_EQ(hero->baseData()->GetAtkRecorvery(c.targetMaxHp), c.expected);
    }
}

// SetHp stores the value held to 0..maxHp, so 301 becomes 300 and -5 becomes 0. The report depends
// on the written value, not on a change: the second case writes 0 over a stored 0 and still sends
// OnHpZero, so listeners must cope with repeats.
TEST_F(RoleDataTest, HitPointWritesClampAndEveryWriteAtZeroOrBelowReportsIt) {
    struct Case {
        int written;
        int stored;
        bool reportsZero;
    };
    const Case cases[] = {{-5, 0, true}, {0, 0, true}, {150, 150, false}, {301, 300, false}, {9999, 300, false}};
    auto hero = NewFriend(1);  // 300 hit points at level 1
    ASSERT_EQ(hero->baseData()->buffedRTData.maxHp, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // A recorder made anew in each pass keeps the counts of earlier cases out of this one.
        EventRecorder events{EventID::OnHpZero};
        hero->baseData()->SetHp(c.written);
        EXPECT_EQ(hero->baseData()->hp(), c.stored);
        EXPECT_EQ(events.Count(EventID::OnHpZero), c.reportsZero ? 1 : 0);
        if (c.reportsZero) {
            EXPECT_EQ(events.Last(EventID::OnHpZero)[0].Get<int>(), hero->entityID());
        }
    }
}

TEST_F(RoleDataTest, EnergyAndManaStayInTheirRangeAndEnergyWritesTellTheInfoBar) {
    struct Case {
        int written;
        int energy;
    };
    // The last case writes 5 over the 5 that 99 was cut down to, and one OnRoleInfoUpdate is still
    // expected: the event follows the write, not a change of value.
    const Case cases[] = {{3, 3}, {-2, 0}, {99, 5}, {5, 5}};
    auto hero = NewFriend(1);  // needs 5 energy at star level 1
    ASSERT_EQ(hero->baseData()->buffedRTData.maxEnergy, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EventRecorder events{EventID::OnRoleInfoUpdate};
        hero->baseData()->SetEnergy(c.written);
        EXPECT_EQ(hero->baseData()->energy(), c.energy);
        EXPECT_EQ(events.Count(EventID::OnRoleInfoUpdate), 1);
    }
    hero->baseData()->SetMp(7);  // every role's maximum mana is 0
    EXPECT_EQ(hero->baseData()->mp(), 0);
}

// A monster without a skill has no energy to fill; a role without hit points none to show.
TEST_F(RoleDataTest, RatiosOfAMaximumOfZeroAreZero) {
    auto slime = NewMonster(1001);
    RoleData& data = *slime->baseData();
    ASSERT_EQ(data.buffedRTData.maxEnergy, 0);
    EXPECT_FLOAT_EQ(data.EnergyRatio(), 0.f);
    EXPECT_FLOAT_EQ(data.HpRatio(), 1.f);
    // Writing the field directly lowers the maximum but leaves the current hit points, so the
    // ratio would divide by zero without its own case for a maximum of 0.
    data.buffedRTData.maxHp = 0;
    EXPECT_FLOAT_EQ(data.HpRatio(), 0.f);
    data.buffedRTData.maxEnergy = 4;
    data.buffedRTData.energy = 1;
    EXPECT_FLOAT_EQ(data.EnergyRatio(), 0.25f);
}

// The rule gives -1 where the row comments call the attacking element strong, 1 where they call it
// weak, and 0 otherwise. Water hit by Wood is -1 and Water hit by Fire is 1. Holy and Dark are
// both strong against each other, so that pair has no 1, and None is neutral on either side.
TEST_F(RoleDataTest, TheElementRuleMatchesTheTable) {
    using T = RoleAttrType;
    const std::array<T, 6> elements = {T::Water, T::Wood, T::Holy, T::Dark, T::Fire, T::None};
    // Rows: the role hit; columns: the attack's element (order of `elements`).
    const int expected[6][6] = {
        {0, -1, 0, 0, 1, 0},   // Water: Wood strong, Fire weak
        {1, 0, 0, 0, -1, 0},   // Wood: Fire strong, Water weak
        {0, 0, 0, -1, 0, 0},   // Holy: Dark strong
        {0, 0, -1, 0, 0, 0},   // Dark: Holy strong
        {-1, 1, 0, 0, 0, 0},   // Fire: Water strong, Wood weak
        {0, 0, 0, 0, 0, 0},    // None
    };
    auto slime = NewMonster(1001);
    RoleData& data = *slime->baseData();
    for (std::size_t r = 0; r < elements.size(); ++r) {
        data.attrType = elements[r];
        for (std::size_t a = 0; a < elements.size(); ++a) {
            SCOPED_TRACE(testing::Message() << Engine::Value(elements[r]).ToString() << " hit by "
                                            << Engine::Value(elements[a]).ToString());
            EXPECT_EQ(data.GetRoleAttrIsPromotion(elements[a]), expected[r][a]);
        }
    }
}

// ResetBuffData rebuilds the buffed values from the role's base, so the attack of 999 returns to
// 40 and the attack shield to 0, but carries over what the fight has used up or gained. Without
// that carry-over a reset would heal the monster and change its energy bar.
TEST_F(RoleDataTest, ResettingTheBuffedSetKeepsHitPointsManaAndEnergyAndAnnouncesTheShields) {
    auto boar = NewMonster(1004);
    RoleData& data = *boar->baseData();
    data.SetHp(500);
    data.SetEnergy(2);
    data.buffedRTData.atk = 999;
    data.buffedRTData.shieldAttack = 3;
    EventRecorder events{EventID::OnShieldAdd};
    data.ResetBuffData();
    EXPECT_EQ(data.hp(), 500);
    EXPECT_EQ(data.energy(), 2);
    EXPECT_EQ(data.buffedRTData.atk, 40);
    EXPECT_EQ(data.buffedRTData.shieldAttack, 0);
    // Both shields are announced, the attack shield first and the skill shield second, with the
    // role itself as the second argument. The checks below rely on that order.
    ASSERT_EQ(events.Count(EventID::OnShieldAdd), 2);
    EXPECT_EQ(events.heard[0].args[0].ToString(), "atk");
    EXPECT_EQ(events.heard[1].args[0].ToString(), "skill");
    EXPECT_EQ(RoleEvents::RoleOf(events.heard[1].args[1]), boar.get());
}

// Target groups are shared pointers, and replacing or cleaning the cache clears the old group in
// place instead of just dropping it. Whoever still holds that group therefore sees it become
// empty, as oldGroup does here. The new group keeps the same slime twice, so entries are not made
// unique, and a cleaned cache reports skill -1.
TEST_F(RoleDataTest, ANewSkillCacheEmptiesTheOldTargetGroups) {
    auto hero = NewFriend(1);
    auto slime = NewMonster(1001);
    auto oldGroup = std::make_shared<RoleData::TargetGroup>(RoleData::TargetGroup{slime});
    hero->baseData()->SetSkillCache(3101, {oldGroup});
    EXPECT_EQ(hero->baseData()->cachedSkillId(), 3101);
    auto newGroup = std::make_shared<RoleData::TargetGroup>(RoleData::TargetGroup{slime, slime});
    hero->baseData()->SetSkillCache(3102, {newGroup});
    EXPECT_TRUE(oldGroup->empty());
    ASSERT_EQ(hero->baseData()->roleTargets().size(), 1u);
    EXPECT_EQ(hero->baseData()->roleTargets()[0]->size(), 2u);
    hero->baseData()->CleanSkillCache();
    EXPECT_EQ(hero->baseData()->cachedSkillId(), -1);
    EXPECT_TRUE(newGroup->empty());
}

TEST_F(RoleDataTest, ABodySizeOutsideOneToFourIsClampedWithOneWarning) {
    auto misfit = NewMonster(1900);  // its model row says 7
    // The size is asked for twice because the warning must come only once, however often the
    // getter runs.
    EXPECT_EQ(misfit->baseData()->GetBodySize(), 4);
    EXPECT_EQ(misfit->baseData()->GetBodySize(), 4);
    int sizeWarnings = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        // Only lines naming BodySize are counted, so unrelated log lines cannot disturb the
        // result.
        sizeWarnings += line.text.find("BodySize") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(sizeWarnings, 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "ModelConfig 9: BodySize 7 is outside 1..4, 4 is used"));
    EXPECT_EQ(NewMonster(1010)->baseData()->GetBodySize(), 4);
    EXPECT_EQ(NewMonster(1001)->baseData()->GetBodySize(), 1);
}

// An id without a row keeps its own value in modelID() while modelSet() points at row 1. Code that
// needs the row really in use has to ask the set for its id: here 1, not 777.
TEST_F(RoleDataTest, ModelAndAnimationIdsWithoutARowFallBackToRowOne) {
    auto hero = NewFriend(1);
    RoleData& data = *hero->baseData();
    data.SetModelID(777);
    ASSERT_NE(data.modelSet(), nullptr);
    EXPECT_EQ(data.modelSet()->iD(), 1);
    EXPECT_EQ(data.modelID(), 777);
    data.SetAnimSetID(42);
    ASSERT_NE(data.animSet(), nullptr);
    EXPECT_EQ(data.animSet()->id(), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key 777 in TDModelConfig"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
