/*
 * Checks the numbers and texts that hero rows work out from their list cells: growth of hit points
 * and attack, level caps, break-through bonuses, costs, skills and art. SetUp reads the table
 * afresh for each test and then clears the log, so errors found later come from the getters,
 * unless the test reads the table again. Hero hands out a row by id, and the tests compare its
 * answers with numbers worked out from the cells, including levels, stars and elements outside the
 * lists.
 */
#include "game/tables/TDFriendConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;

class TDFriendConfigTableTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on with rows
        // that were not read.
        ASSERT_TRUE(Load<TDFriendConfigTable>());
        Log().Clear();
    }
    // The id has to be in the fixture, because the pointer from GetData is dereferenced at once.
    static const TDFriendConfig& Hero(int id) { return *TDFriendConfigTable::GetData(id); }
};

TEST_F(TDFriendConfigTableTest, HitPointsAndAttackGrowBySegmentsOfFiveLevels) {
    // Hero 1: Hp 100, +10, +20, ... per level-up in each segment; Attack 50, +1, +2, ...
    struct Case {
        int level;
        int hp;
        int atk;
    };
    // The step into a level takes the increase of that level's segment: levels 2 to 5 add 10 each
    // and levels 6 to 10 add 20, so level 10 has 100 + 4 * 10 + 5 * 20 = 240. Level 0 counts as
    // one step taken back, 100 - 10 = 90. Level 61 has 100 + 60 * 10 = 700, far below level 60.
    const Case cases[] = {
        {0, 90, 49}, {1, 100, 50}, {5, 140, 54}, {6, 160, 56}, {10, 240, 64}, {11, 270, 67}, {60, 3990, 439},
        {61, 700, 110},  // past the last segment every level-up takes the first increase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Hero(1).GetHp(c.level), c.hp);
        EXPECT_EQ(Hero(1).GetAtk(c.level), c.atk);
    }
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(TDFriendConfigTableTest, LevelCapsBreakThroughBonusesAndNextIncreases) {
    const TDFriendConfig& hero = Hero(1);  // StarMax 5, LvMax 10|20|30|40|50, BreakAddArray 5=50|6=60|7=70
    struct Case {
        int star;
        int maxLevel;
        int atkBonus;
        int hpBonus;
    };
    // Stars 0 and 1 share the first cap, and star 6 answers like StarMax. Bonuses start at star 3
    // and add up one pair per star, attack before "=" and hit points after it: star 4 has 5 + 6 =
    // 11 attack and 50 + 60 = 110 hit points.
    const Case cases[] = {{0, 10, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}, {3, 30, 5, 50}, {4, 40, 11, 110},
                          {5, 50, 18, 180}, {6, 50, 18, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(hero.GetMaxLvByCurrentStarLv(c.star), c.maxLevel);
        EXPECT_EQ(hero.GetBreakThroughAddAtk(c.star), c.atkBonus);
        EXPECT_EQ(hero.GetBreakThroughAddHp(c.star), c.hpBonus);
        EXPECT_EQ(hero.GetTotalAtk(c.star, 7), hero.GetAtk(7) + c.atkBonus);
        EXPECT_EQ(hero.GetTotalHp(c.star, 7), hero.GetHp(7) + c.hpBonus);
    }
    EXPECT_EQ(hero.GetNextLvAddHp(1, 5), 20);    // level 6 is in the second segment
    EXPECT_EQ(hero.GetNextLvAddHp(1, 4), 10);
    EXPECT_EQ(hero.GetNextLvAddHp(1, 10), 120);  // at the star's cap: the last increase
    // Star 2 raises the cap to 20, so level 12 is an ordinary step: level 13 lies in the third
    // segment, which adds 3 attack.
    EXPECT_EQ(hero.GetNextLvAddAtk(2, 12), 3);
}

TEST_F(TDFriendConfigTableTest, LevelUpCostsCoinsBelowTheCapAndMaterialAtIt) {
    const TDFriendConfig& hero = Hero(2);  // LvMax 3 at star 1; LevelUpNormalRes 0=100|0=200|3=500
    struct Case {
        int level;
        int coins;
        int material;
    };
    // A pair is material=coins, picked by level counted from 1: level 2 takes 0=200. Level 0 is
    // answered like level 1, and level 4 reuses the last pair, 3=500.
    const Case cases[] = {{0, 100, 0}, {1, 100, 0}, {2, 200, 0}, {3, 500, 3}, {4, 500, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(hero.GetLvUpNormalCoinNum(1, c.level), c.coins);
        EXPECT_EQ(hero.GetLvUpNormalResNum(1, c.level), c.material);
    }
    EXPECT_EQ(hero.GetLvUpSpecialCoinNum(1, 3), 50);
    EXPECT_EQ(hero.GetLvUpSpecialResNum(1, 3), 1);
    EXPECT_EQ(hero.GetLvUpSpecialCoinNum(1, 1), 10);
}

TEST_F(TDFriendConfigTableTest, PerStarListsEnergyAndLevelBands) {
    const TDFriendConfig& hero = Hero(1);
    struct Case {
        int star;
        int skill;
        int model;
        int energy;
        int breakCoin;
    };
    // Star n reads entry n - 1, and star 0 is answered like star 1 for skill, model and coins.
    // Energy follows another rule: stars 1, 2, 4 and 5 give star + 2, while 0 and 9 both give 7.
    const Case cases[] = {{0, 2001, 1, 7, 100}, {1, 2001, 1, 3, 100}, {2, 2002, 2, 4, 200},
                          {4, 2004, 4, 6, 400}, {5, 2005, 5, 7, 500}, {9, 0, 0, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        Log().Clear();
        EXPECT_EQ(hero.GetSkillIdByStarLv(c.star), c.skill);
        EXPECT_EQ(hero.GetModelIdByStarLv(c.star), c.model);
        EXPECT_EQ(hero.GetEnergyNeed(c.star), c.energy);
        EXPECT_EQ(hero.GetBreakThroughCoinNum(c.star), c.breakCoin);
        // Star 9 is past every per-star list: each getter logs and answers 0.
        EXPECT_EQ(Log().Count(Engine::LogKind::kError), c.star == 9 ? 3 : 0);
    }
    // This needs star 9 to be the last case: each pass clears the log first, so a case added after
    // it would wipe the line. Star 9 asks for entry 9 - 1 = 8.
    EXPECT_TRUE(HasError("FriendConfig row 1: SkillArray has no entry 8 (it has 5); 0 is used"));
    // These getters take a level, not a star, and find its band in LvMax: 15 is above 10 and not
    // above 20, so it takes the second skill.
    EXPECT_EQ(hero.GetSkillId(1), 2001);
    EXPECT_EQ(hero.GetSkillId(15), 2002);
    EXPECT_EQ(hero.GetSkillId(25), 2003);
    EXPECT_EQ(hero.GetModelId(0), 5);  // below the first band: the last model
}

TEST_F(TDFriendConfigTableTest, ElementsPickMaterialsArtAndColour) {
    const TDFriendConfig& water = Hero(1);
    const TDFriendConfig& fire = Hero(2);
    const TDFriendConfig& light = Hero(3);
    // This row shows the fallbacks for an element without its own case: item 124, wood art and
    // plain white. Its break-through material has id 0 instead, so that list does not share the
    // 124 fallback.
    const TDFriendConfig& stray = Hero(4);  // element 9
    EXPECT_EQ(fire.dicChangeRes().entries(), (Entries{{124, 7}}));
    EXPECT_EQ(water.dicChangeRes().entries(), (Entries{{126, 5}}));
    EXPECT_EQ(stray.dicChangeRes().entries(), (Entries{{124, 9}}));
    EXPECT_EQ(fire.GetBreakThroughResList(2), (std::vector<PropItemBase>{PropItemBase(124, 4)}));
    EXPECT_EQ(stray.GetBreakThroughResList(1).front().Id(), 0);
    EXPECT_EQ(water.GetSpriteNameOfBg(), "chooseFriend_bg_water");
    EXPECT_EQ(water.GetSpriteNameOfLvDefaultBg(), "displayFriend_type_water");
    EXPECT_EQ(light.GetSpriteNameOfLvBg(), "chooseFriend_type_light");
    EXPECT_EQ(fire.GetSpriteNameOfSummonBg(), "summon_bg_fire");
    EXPECT_EQ(stray.GetSpriteNameOfBg(), "chooseFriend_bg_wood");
    // The fallback differs from the water name in more than the element: "bg" stands where water
    // has "type".
    EXPECT_EQ(stray.GetSpriteNameOfLvDefaultBg(), "displayFriend_bg_wood");
    EXPECT_FLOAT_EQ(light.GetSpriteColor().r, 1.f);
    EXPECT_FLOAT_EQ(light.GetSpriteColor().b, 126.f / 255.f);
    EXPECT_EQ(stray.GetSpriteColor(), Engine::Color(1.f, 1.f, 1.f, 1.f));
}

TEST_F(TDFriendConfigTableTest, BrokenListCellsAreLoggedAndShortListsAnswerZero) {
    // SetUp cleared the log after its own read, so a second read is needed to get the errors of
    // the cells back.
    ASSERT_TRUE(Load<TDFriendConfigTable>());  // the logs of the read itself
    const TDFriendConfig& light = Hero(3);
    // A bad entry is dropped and not replaced by 0, so the later ones move up: 30 becomes the
    // second cap.
    EXPECT_EQ(light.lstMaxLv(), (std::vector<int>{10, 30}));
    EXPECT_EQ(light.lstBreakAddProperty(), (Entries{{5, 50}}));
    EXPECT_EQ(light.lstLevelUpNormalRes(), (Entries{{0, 100}}));
    EXPECT_TRUE(HasError("FriendConfig row 3, column LvMax: bad entry \"x\" (not a number)"));
    EXPECT_TRUE(HasError("FriendConfig row 3, column BreakAddArray: bad entry \"6\""));
    EXPECT_TRUE(HasError("FriendConfig row 3, column BreakAddArray: bad entry \"\" (empty"));
    EXPECT_TRUE(HasError("FriendConfig row 3, column LevelUpNormalRes: bad entry \"bad\""));
    // Cleared so that the errors below come from getters running out of entries and not from the
    // read.
    Log().Clear();
    EXPECT_EQ(light.GetSkillIdByStarLv(1), 0);  // SkillArray is empty
    EXPECT_EQ(light.GetHp(11), 80 + 4 * 10 + 5 * 30 + 0);  // the third segment's increase is missing
    EXPECT_EQ(light.GetBreakThroughAddHp(5), 50);          // one bonus entry of the three asked for
    EXPECT_EQ(light.GetLvUpSpecialCoinNum(1, 1), 0);
    EXPECT_TRUE(HasError("FriendConfig row 3: SkillArray has no entry 0 (it has 0); 0 is used"));
    EXPECT_TRUE(HasError("FriendConfig row 3: HpLevelAddArray has no entry 2 (it has 2); 0 is used"));
    EXPECT_TRUE(HasError("FriendConfig row 3: BreakAddArray has no entry 1 (it has 1); 0 is used"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
