/*
 * Checks how level rows turn their packed cells into reward maps, random rewards, monster waves
 * and chapter lists, and what is logged for entries that do not read. SetUp drops the chapter
 * lists and then reads the table. It leaves the log as it is, because the tests on bad entries and
 * repeated ids look for errors written during that read.
 */
#include "game/tables/TDLevelConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;
using Waves = std::vector<std::vector<int>>;

class TDLevelConfigTableTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // The chapter lists are reached through static calls and can outlast a test, so they are
        // dropped before the read; otherwise a list from an earlier test could answer for the new
        // rows.
        TDLevelConfigTable::ForgetChapterLevels();
        ASSERT_TRUE(Load<TDLevelConfigTable>());
    }
    static const TDLevelConfig& Level(int id) { return *TDLevelConfigTable::GetData(id); }
};

TEST_F(TDLevelConfigTableTest, RewardCellsBecomeMapsInCellOrder) {
    const TDLevelConfig& level = Level(1);
    EXPECT_EQ(level.dicRepeatReward().entries(), (Entries{{103, 50}}));
    EXPECT_EQ(level.dicOnceReward1().entries(), (Entries{{103, 100}}));
    EXPECT_EQ(level.dicOnceReward2().entries(), (Entries{{103, 200}, {104, 5}}));
    EXPECT_EQ(level.dicOnceReward2().Get(104), 5);
    // A random reward is three numbers joined by "=", here 105=1=30, kept in that order.
    EXPECT_EQ(level.dicRandomReward(), (std::vector<TDLevelConfig::RandomReward>{{105, 1, 30}}));
    EXPECT_EQ(level.lstShowMonster(), (std::vector<int>{1001, 1003}));
    EXPECT_TRUE(Level(2).dicOnceReward1().empty());
    EXPECT_TRUE(Level(3).lstShowMonster().empty());
    EXPECT_TRUE(level.redpack());
    EXPECT_EQ(level.redpackCoin(), 20);
    EXPECT_EQ(level.GetID(), 1);
}

TEST_F(TDLevelConfigTableTest, WavesKeepTheirSlotsAndEmptySlotsReadZero) {
    struct Case {
        int id;
        Waves waves;
    };
    // Position matters in a wave, so a slot without a monster stays as 0: {1001, 0, 1002} keeps
    // 1002 in the third place.
    const Case cases[] = {
        {1, {{1001, 1002, 1001}, {1003}}},
        {2, {{1001, 0, 1002}}},
        {3, {{1004}}},
        {5, {{1001, 0}, {0}}},  // "x" and an empty last wave read as empty slots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Level(c.id).GetMonsterArray(), c.waves);
    }
}

TEST_F(TDLevelConfigTableTest, BadRewardEntriesAreLoggedWithTheirPlaceAndLeftOut) {
    // Row 5 holds an entry without "=", a stray separator, a number that does not read, a
    // random reward of the wrong length, an item given twice, a bad shown monster.
    const TDLevelConfig& broken = Level(5);
    // One bad entry does not cost the row or the cell: the good entries beside it are kept, and a
    // cell with no good entry gives an empty container.
    EXPECT_EQ(broken.dicRepeatReward().entries(), (Entries{{103, 5}}));
    EXPECT_EQ(broken.dicOnceReward1().entries(), (Entries{{103, 50}}));
    EXPECT_EQ(broken.dicOnceReward2().entries(), (Entries{{103, 1}}));
    EXPECT_TRUE(broken.dicOnceReward3().empty());
    EXPECT_TRUE(broken.dicRandomReward().empty());
    EXPECT_EQ(broken.lstShowMonster(), (std::vector<int>{1001}));
    // HasError matches part of a line, so some of these texts stop before its end. The bad
    // MonsterArray slot is logged but read as 0, while the bad ShowMonsterArray entry is left out.
    const char* expected[] = {
        "LevelConfig row 5, column RepeatReward: bad entry \"103=6\" (a second entry of item 103); it is left out",
        "LevelConfig row 5, column OnceReward1: bad entry \"104\" (not 2 numbers joined by \"=\")",
        "LevelConfig row 5, column OnceReward2: bad entry \"\" (empty: a separator too many)",
        "LevelConfig row 5, column OnceReward3: bad entry \"103=x\" (\"x\" is not a number)",
        "LevelConfig row 5, column RandomReward: bad entry \"105=1\" (not 3 numbers joined by \"=\")",
        "LevelConfig row 5, column RandomReward: bad entry \"106=1=2=3\" (not 3 numbers",
        "LevelConfig row 5, column ShowMonsterArray: bad entry \"abc\" (not a number)",
        "LevelConfig row 5, column MonsterArray: slot \"x\" is not a monster id",
    };
    for (const char* line : expected) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(HasError(line));
    }
}

TEST_F(TDLevelConfigTableTest, TheFirstRowOfAnIdWinsAndTheUnfinishedLastLineIsNotRead) {
    // A later row with id 2 is refused with an error, so the name is that of the first row.
    EXPECT_EQ(Level(2).levelName(), "River bend");
    EXPECT_TRUE(HasError("Invaild,  TDLevelConfigTable Id already exists 2"));
    EXPECT_EQ(TDLevelConfigTable::count(), 5);
    EXPECT_EQ(TDLevelConfigTable::Find(99), nullptr);
    // Cleared so that the warning found below is the one GetData writes for id 42.
    Log().Clear();
    EXPECT_EQ(TDLevelConfigTable::GetData(42), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 42 in TDLevelConfig"));
}

TEST_F(TDLevelConfigTableTest, ChaptersListTheirLevelsInFileOrder) {
    // Lists the ids of a chapter and turns an absent chapter into an empty list. That hides the
    // difference between the two, which is why the last checks compare with nullptr directly.
    const auto ids = [](int chapter) {
        std::vector<int> out;
        if (const auto* levels = TDLevelConfigTable::GetLevelsFromChapter(chapter)) {
            for (const TDLevelConfig* level : *levels) out.push_back(level->iD());
        }
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{1, 3}));  // chapter 2's level stands between them
    EXPECT_EQ(ids(2), (std::vector<int>{2}));
    EXPECT_EQ(TDLevelConfigTable::GetLevelsFromChapter(0), nullptr);  // level 4 belongs to no chapter
    EXPECT_EQ(TDLevelConfigTable::GetLevelsFromChapter(7), nullptr);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
