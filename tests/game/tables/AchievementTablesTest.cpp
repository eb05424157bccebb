/*
 * Checks how achievement rows, their categories and their stage rungs are looked up, against small
 * fixture tables. Before a test body runs, the three tables are read and the log is emptied; the
 * test then calls static look-ups on the table classes and compares row ids and log lines. The
 * loaded tables and the log are the shared state, so a test that looks for a message depends on
 * what ran since the last Clear().
 */
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// A null row is listed as 0, so it shows up as a wrong id in the comparison instead of crashing
// the test.
template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row ? row->id() : 0);
    return ids;
}

class AchievementTablesTest : public GameTableTest {
protected:
    // The base set-up must run before the loads. A failed ASSERT here makes GoogleTest skip the
    // test body, so the bodies can rely on all three tables. Clearing the log last keeps messages
    // from reading the fixtures out of the tests' counts.
    void SetUp() override {
        GameTableTest::SetUp();
        ASSERT_TRUE(Load<TDAchievementMainConfigTable>());
        ASSERT_TRUE(Load<TDAchievementStageConfigTable>());
        ASSERT_TRUE(Load<TDAchievementConfigTable>());
        Log().Clear();
    }
};

TEST_F(AchievementTablesTest, ChainsStepWithinTheirFirstRunOfRows) {
    struct Case {
        int id;
        int nextId;  // 0: none
    };
    // Chain 10: levels 1, 2, 3 here and level 4 in a later run; chain 20: levels 1 and 3.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {99, 0}};
    // A missing next row counts as 0. Id 3 has none because level 4 is not in its run, id 4 is
    // level 1 of a chain without a level 2, and id 99 has no row at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TDAchievementConfig* next = TDAchievementConfigTable::GetNextConf(c.id);
        EXPECT_EQ(next ? next->id() : 0, c.nextId);
    }
    EXPECT_EQ(TDAchievementConfigTable::GetBeforeGoalTotalValue(*TDAchievementConfigTable::GetData(3)), 30);
    EXPECT_EQ(TDAchievementConfigTable::GetBeforeGoalTotalValue(*TDAchievementConfigTable::GetData(6)), 70);
    EXPECT_EQ(TDAchievementConfigTable::GetMaxLv(10), 4);  // the chain's last row in file order
    EXPECT_EQ(TDAchievementConfigTable::GetMaxLv(20), 3);
    EXPECT_EQ(TDAchievementConfigTable::GetMaxLv(77), 0);
    // Covers the whole test: stepping from the unknown id 99 and asking for the top level of the
    // unknown chain 77 must not log an error. A warning would not be counted here.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(AchievementTablesTest, ListsTakeTheFirstRowOfEachRunAndFilterByTypeOrChain) {
    // Rows 1 to 3 and 4 to 5 are runs, and 6 and 7 each start another, which gives 1, 4, 6, 7.
    EXPECT_EQ(Ids(TDAchievementConfigTable::GetListDefaultConf()), (std::vector<int>{1, 4, 6, 7}));
    // Row 7 is closed but still listed: filtering by type does not look at whether a row is open.
    EXPECT_EQ(Ids(TDAchievementConfigTable::GetListConfByType(1)), (std::vector<int>{1, 2, 3, 6, 7}));
    EXPECT_EQ(Ids(TDAchievementConfigTable::GetListConfBySubID(20)), (std::vector<int>{4, 5}));
    EXPECT_TRUE(TDAchievementConfigTable::GetListConfByType(9).empty());
    const TDAchievementConfig& first = *TDAchievementConfigTable::GetData(1);
    EXPECT_TRUE(first.CanAddToAchievement());
    EXPECT_TRUE(first.CanAddToAchievement(1));
    EXPECT_FALSE(first.CanAddToAchievement(2));
    EXPECT_FALSE(TDAchievementConfigTable::GetData(2)->CanAddToAchievement(1));  // level 2
    EXPECT_FALSE(TDAchievementConfigTable::GetData(7)->CanAddToAchievement());   // closed
}

TEST_F(AchievementTablesTest, LookUpsThatFindNothingLogTheirArguments) {
    // Two arguments mean chain and level; with three, the type comes first.
    EXPECT_EQ(TDAchievementConfigTable::GetConfig(20, 3)->id(), 5);
    EXPECT_EQ(TDAchievementConfigTable::GetConfig(2, 20, 1)->id(), 4);
    EXPECT_EQ(TDAchievementConfigTable::GetConfig(20, 2), nullptr);
    EXPECT_EQ(TDAchievementConfigTable::GetConfig(1, 20, 1), nullptr);
    EXPECT_TRUE(HasError("AchievementConfig表中没有找到数据，请检查表格。成就子ID:20,等级:2"));
    EXPECT_TRUE(HasError("AchievementConfig表中没有找到数据，请检查表格。成就类型:1,成就子ID:20,等级:1"));
}

TEST_F(AchievementTablesTest, LaddersStartAtStageOneAndEndAtTheirLastRung) {
    // The start rung is searched with level 0, as the error text below shows, so a type whose
    // first rung has level 1 has no start.
    EXPECT_EQ(TDAchievementStageConfigTable::GetStartConfByType(1)->id(), 1);
    EXPECT_EQ(TDAchievementStageConfigTable::GetStartConfByType(3), nullptr);  // its first rung says Lv 1
    EXPECT_TRUE(HasError(
        "AchievementStageConfig表中没有找到数据，请检查表格。成就类型:3,成就大段位:1,成就小段位:1,等级:0"));
    const auto next = [](int id) {
        const TDAchievementStageConfig* rung =
            TDAchievementStageConfigTable::GetNextConfByCurConf(*TDAchievementStageConfigTable::GetData(id));
        return rung ? rung->id() : 0;
    };
    // The next rung is the row with the following id, accepted if it has the same type: 1 leads to
    // 2, while 3 finds 4 and rejects it.
    EXPECT_EQ(next(1), 2);
    EXPECT_EQ(next(3), 0);  // id 4 is another type's
    Log().Clear();
    EXPECT_EQ(next(5), 0);  // no id 6
    EXPECT_TRUE(HasWarning("Can't find key 6 in TDAchievementStageConfig"));
    EXPECT_EQ(Ids(TDAchievementStageConfigTable::GetListConfByType(1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TDAchievementStageConfigTable::GetData(2)->GetMainConfig()->id(), 1);
    EXPECT_EQ(TDAchievementStageConfigTable::GetData(5)->GetMainConfig()->id(), 3);
    EXPECT_TRUE(TDAchievementMainConfigTable::GetData(1)->CanAddToAchivList());
    EXPECT_FALSE(TDAchievementMainConfigTable::GetData(3)->CanAddToAchivList());
}

TEST_F(AchievementTablesTest, ARungWhoseTypeHasNoCategoryLogsIt) {
    // Replaces the category table with a single row of type 1, while the rungs from the set-up
    // stay loaded. Rung 4 is of type 2 and so loses its category. The text holds a title line, the
    // column types, the column names and then the rows, with tabs between cells.
    ASSERT_TRUE(ParseText<TDAchievementMainConfigTable>("Categories\t\nint\tint\nId\tType\n1\t1\n"));
    Log().Clear();
    EXPECT_EQ(TDAchievementStageConfigTable::GetData(4)->GetMainConfig(), nullptr);
    EXPECT_TRUE(HasError("AchievementMainConfig表没有找到类型为2的成就大类"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
