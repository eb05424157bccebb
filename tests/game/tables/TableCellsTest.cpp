/*
 * Checks the readers that split one table cell into a reward map, a list, pairs or tuples of
 * numbers. They share one rule: an entry that does not read is left out and the rest of the cell
 * is kept.
 */
#include "game/tables/TableCells.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;

class TableCellsTest : public Engine::Testing::EngineTest {
protected:
    // Table, row and column, which the readers put in front of an error so that the cell can be
    // found.
    const CellSource m_Source{"FxTable", "7", "Reward"};
};

TEST_F(TableCellsTest, RewardCellsKeepTheGoodEntriesAndLogTheBadOnes) {
    struct Case {
        const char* cell;
        Entries entries;
        int errors;
    };
    // An empty cell is no error, but an empty entry beside a separator is: "103=200|" keeps its
    // pair and logs one. Blanks around numbers are skipped, 99999999999 does not fit an int, and a
    // repeated item keeps its first amount.
    const Case cases[] = {
        {"", {}, 0},
        {"103=200|104=5", {{103, 200}, {104, 5}}, 0},
        {" 103 = 200 ", {{103, 200}}, 0},
        {"103=200|", {{103, 200}}, 1},
        {"|103=200", {{103, 200}}, 1},
        {"103", {}, 1},
        {"103=", {}, 1},
        {"103=2=3", {}, 1},
        {"abc=1|104=2", {{104, 2}}, 1},
        {"103=1|103=2", {{103, 1}}, 1},
        {"103=99999999999", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Log().Clear();
        EXPECT_EQ(TableCells::ReadRewardMap(c.cell, '|', '=', m_Source).entries(), c.entries);
        EXPECT_EQ(Log().Count(Engine::LogKind::kError), c.errors);
    }
    Log().Clear();
    (void)TableCells::ReadRewardMap("103=x", '|', '=', m_Source);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError,
                               "FxTable row 7, column Reward: bad entry \"103=x\" (\"x\" is not a number); it is left out"));
}

TEST_F(TableCellsTest, ListsAndPairListsSkipWhatDoesNotRead) {
    EXPECT_EQ(TableCells::ReadIntList("1|2|3", '|', m_Source), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TableCells::ReadIntList("", '|', m_Source).empty());
    Log().Clear();
    EXPECT_EQ(TableCells::ReadIntList("1||x|4|", '|', m_Source), (std::vector<int>{1, 4}));
    // The three are the empty entry between two separators, "x", and the empty entry after the
    // last separator.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 3);
    // Pair lists keep repeated keys, unlike reward maps; level-up costs such as 0=100|0=200 depend
    // on that.
    EXPECT_EQ(TableCells::ReadPairList("0=1|0=1|2=3", '|', '=', m_Source), (Entries{{0, 1}, {0, 1}, {2, 3}}));
    // 4#5 has two numbers where three are asked for, so the whole tuple is dropped.
    EXPECT_EQ(TableCells::ReadNumberTuples("1#2#3,4#5", ',', '#', 3, m_Source), (std::vector<std::vector<int>>{{1, 2, 3}}));
    RewardMap map;
    EXPECT_TRUE(map.Add(104, 5));
    EXPECT_FALSE(map.Add(104, 6));
    EXPECT_EQ(map.Get(104), 5);
    EXPECT_EQ(map.Get(103, -1), -1);
    EXPECT_FALSE(map.Find(103).has_value());
}

}  // namespace
}  // namespace Fenmark::Game::Testing
