/*
 * Checks the look-ups of the star box, task, menu, dungeon and purchase reward tables. The fixture
 * class adds no set-up of its own, so each test first loads the one table it needs, then reads
 * rows or filtered lists through static calls and compares ids, parsed reward pairs and log lines.
 * Messages from loading stay in the log until a test clears it, and some checks count on that.
 */
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "game/tables/TDStarBoxConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;

class MetaTablesTest : public GameTableTest {};

TEST_F(MetaTablesTest, StarBoxesReadTheirRewardsAndAMissingBoxMeansAllAreTaken) {
    ASSERT_TRUE(Load<TDStarBoxConfigTable>());
    EXPECT_EQ(TDStarBoxConfigTable::GetData(1)->dicReward().entries(), (Entries{{103, 100}, {104, 5}}));
    // A bad entry costs just itself: the good pair in the same cell is still read.
    EXPECT_EQ(TDStarBoxConfigTable::GetData(2)->dicReward().entries(), (Entries{{105, 1}}));  // "104=10=3" is left out
    EXPECT_TRUE(HasError("StarBoxConfig row 2, column Reward: bad entry \"104=10=3\""));
    // Drops the messages from loading, so the warning below must come from asking for box 4.
    Log().Clear();
    EXPECT_EQ(TDStarBoxConfigTable::GetData(4), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 4 in TDStarBoxConfig"));
}

TEST_F(MetaTablesTest, DailyTasksAreOfferedInsideTheirLevelRangeWhenOpen) {
    ASSERT_TRUE(Load<TDTaskConfigTable>());
    const TDTaskConfig& clear = *TDTaskConfigTable::GetData(2);  // levels 3 to 10
    struct Case {
        int level;
        bool isOffered;
    };
    // Tries both edges of the range 3 to 10 and the levels just outside: 3 and 10 are offered, 2
    // and 11 are not.
    const Case cases[] = {{2, false}, {3, true}, {10, true}, {11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(clear.CanAddToDailyTask(c.level), c.isOffered);
    }
    EXPECT_FALSE(TDTaskConfigTable::GetData(3)->CanAddToDailyTask(5));  // Open 2
    EXPECT_EQ(clear.goHandler(), "TaskGoHandler_OpenChapterSubUI");
    EXPECT_EQ(clear.goParams(), "ChooseDungeonPanel");
}

TEST_F(MetaTablesTest, MenuButtonsOfAPositionComeByOrderWithoutTheClosedOnes) {
    ASSERT_TRUE(Load<TDMenuConfigTable>());
    const auto indexes = [](std::string_view posType) {
        std::vector<int> out;
        for (const TDMenuConfig* row : TDMenuConfigTable::GetMenuButtonListByType(posType)) out.push_back(row->index());
        return out;
    };
    // The order 2, 4, 1 differs from that of the indexes, so it shows the sorting by another
    // column.
    EXPECT_EQ(indexes("Bottom"), (std::vector<int>{2, 4, 1}));  // open 2 kept, open 0 left out
    EXPECT_EQ(indexes("Top"), (std::vector<int>{5}));
    EXPECT_TRUE(indexes("bottom_row").empty());
    EXPECT_EQ(indexes("bottom"), (std::vector<int>{6}));  // letter case counts
    EXPECT_TRUE(indexes("Middle_Right").empty());
}

TEST_F(MetaTablesTest, DungeonsStepThroughTheirFirstRunOfDifficulties) {
    ASSERT_TRUE(Load<TDDungeonConfigTable>());
    const auto id = [](const TDDungeonConfig* row) { return row ? row->id() : 0; };
    // The arguments are sub-id and difficulty. From difficulty 1 of dungeon 1 the next row is 12;
    // from difficulty 3 there is none, which the lambda turns into 0.
    EXPECT_EQ(id(TDDungeonConfigTable::GetNextConf(1, 1)), 12);
    EXPECT_EQ(id(TDDungeonConfigTable::GetNextConf(1, 3)), 0);
    EXPECT_EQ(id(TDDungeonConfigTable::GetConf(2, 2)), 22);
    EXPECT_EQ(id(TDDungeonConfigTable::GetConf(2, 3)), 0);  // only in a later run of the tower
    std::vector<int> firsts;
    for (const TDDungeonConfig* row : TDDungeonConfigTable::GetDefaultConfigList()) firsts.push_back(row->id());
    // The list follows the file, not the ids: 23 heads a later run of its own and so comes after
    // 31.
    EXPECT_EQ(firsts, (std::vector<int>{11, 21, 31, 23}));  // sub-id 0 at the head is left out
    std::vector<int> open;
    for (const TDDungeonConfig* row : TDDungeonConfigTable::GetDefaultConfigListByPassLv(6)) open.push_back(row->id());
    // At pass level 6, rows 21 and 23 drop out of the four run heads above.
    EXPECT_EQ(open, (std::vector<int>{11, 31}));
    // Row 11 opens at level 3 and the bound is inclusive: 2 is refused, 3 is accepted.
    EXPECT_FALSE(TDDungeonConfigTable::GetData(11)->CanAddToDungeon(2));
    EXPECT_TRUE(TDDungeonConfigTable::GetData(11)->CanAddToDungeon(3));
    EXPECT_EQ(id(TDDungeonConfigTable::GetDefaultConfig(3)), 31);
    // The default row of a dungeon is the one with difficulty 1, as the error text shows, so an
    // unknown sub-id gives null and an error naming both values.
    EXPECT_EQ(TDDungeonConfigTable::GetDefaultConfig(8), nullptr);
    EXPECT_TRUE(HasError("DungeonConfig表找不到SubId为8,Diff为1的数据"));
}

TEST_F(MetaTablesTest, PurchasePacksReadTheirOwnSeparatorsAndAreFoundByProductId) {
    ASSERT_TRUE(Load<TDPurchaseRewardConfigTable>());
    const TDPurchaseRewardConfig& gems = *TDPurchaseRewardConfigTable::GetData(1);
    // In this table "|" joins an item to its count and "#" separates the pairs, so
    // "104|20#103|100" would read as {104, 20}, {103, 100}. The star boxes use "=" inside a pair
    // instead.
    EXPECT_EQ(gems.dictReward().entries(), (Entries{{104, 80}}));
    EXPECT_EQ(gems.dictExtraReward().entries(), (Entries{{104, 20}, {103, 100}}));
    EXPECT_TRUE(gems.dictFirstReward().empty());
    EXPECT_EQ(gems.rewardItemType(), Enum_ShopTitleTag::Gem);
    EXPECT_EQ(TDPurchaseRewardConfigTable::GetData(2)->rewardItemType(), Enum_ShopTitleTag::Coin);
    // Compares addresses, not contents: the look-up must return the loaded row itself, and of two
    // rows with this product id the earlier one.
    EXPECT_EQ(TDPurchaseRewardConfigTable::GetConfigByItemID("gem_pack_1"), &gems);  // the first of two
    Log().Clear();
    EXPECT_EQ(TDPurchaseRewardConfigTable::GetConfigByItemID("GEM_PACK_1"), nullptr);
    // An unknown product id gives null without a single log line, unlike GetData, which warns
    // about a missing key.
    EXPECT_EQ(Log().Lines().size(), 0u);
    const TDPurchaseRewardConfig& broken = *TDPurchaseRewardConfigTable::GetData(4);
    EXPECT_EQ(broken.dictReward().entries(), (Entries{{104, 300}}));  // "104|300#": a stray separator
    // The one entry in each of these two cells is bad, so the maps end up empty; the other column
    // of the same row is still read.
    EXPECT_TRUE(broken.dictExtraReward().empty());
    EXPECT_TRUE(broken.dictFirstReward().empty());
    // The log was cleared above, so the table is read again to bring back the errors that reading
    // it reports. The row references taken earlier are not used after this point.
    ASSERT_TRUE(Load<TDPurchaseRewardConfigTable>());
    EXPECT_TRUE(HasError("PurchaseRewardConfig row 4, column Reward: bad entry \"\" (empty: a separator too many)"));
    EXPECT_TRUE(HasError("PurchaseRewardConfig row 4, column ExtraReward: bad entry \"104\" (not 2 numbers joined by \"|\")"));
    EXPECT_TRUE(HasError("PurchaseRewardConfig row 4, column FirstReward: bad entry \"104|x\" (\"x\" is not a number)"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
