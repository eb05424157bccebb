/*
 * Checks the summon tables: rewards chosen by level band, heroes unlocked by level, and shop
 * offers. Each test loads a fixture or parses its own rows, then compares the chosen row ids,
 * reward pairs or prices. The least obvious rule is the fallback, which takes the band of the last
 * row in the file when the player's level yields no row of the wanted kind.
 */
#include "game/tables/TDStoneFriendConfigTable.h"
#include "game/tables/TDStoneRewardConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;

// Expects a list without null rows, since each one is dereferenced.
template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->iD());
    return ids;
}

class SummonTablesTest : public GameTableTest {};

TEST_F(SummonTablesTest, RewardsAreChosenByLevelBandAndFallBackToTheLastRowsBand) {
    ASSERT_TRUE(Load<TDStoneRewardConfigTable>());  // bands 1-10 (rows 1, 2) and 11-20 (rows 3, 4, 5)
    struct Case {
        int level;
        std::vector<int> grand;
        std::vector<int> normal;
    };
    // Level 25 is above both bands and level 0 below them, yet both get the band 11 to 20, because
    // row 5 is the last row.
    const Case cases[] = {
        {5, {1}, {2}}, {15, {3}, {4, 5}}, {25, {3}, {4, 5}}, {0, {3}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Ids(TDStoneRewardConfigTable::GetGrandConfigListByLevel(c.level)), c.grand);
        EXPECT_EQ(Ids(TDStoneRewardConfigTable::GetNormalConfigListByLevel(c.level)), c.normal);
    }
}

TEST_F(SummonTablesTest, TheFallbackBandIsTheLastRowsEvenWhenAnotherReachesHigher) {
    const std::string header = "Rewards\t\t\t\t\t\nint\tint\tint\tint\tstring\tint\nID\tType\tMinLevel\tMaxLevel\tReward\tWeight\n";
    // Row 1 is a normal reward for levels 11 to 30; rows 2 and 3, one normal and one grand, cover
    // 1 to 10. Type 0 marks a grand row and type 1 a normal one. Level 40 fits neither band, so
    // the band of row 3 is used and normal row 2 is found.
    ASSERT_TRUE(ParseText<TDStoneRewardConfigTable>(header + "1\t1\t11\t30\t103=1\t1\n2\t1\t1\t10\t103=2\t1\n3\t0\t1\t10\t1=1\t1\n"));
    EXPECT_EQ(Ids(TDStoneRewardConfigTable::GetNormalConfigListByLevel(40)), (std::vector<int>{2}));
    // Level 15 does have a band, but the fallback depends on finding no grand row there, not on
    // the level missing every band.
    EXPECT_EQ(Ids(TDStoneRewardConfigTable::GetGrandConfigListByLevel(15)), (std::vector<int>{3}));  // band 11-30 has no grand row
    ASSERT_TRUE(ParseText<TDStoneRewardConfigTable>(header + "1\t1\t1\t10\t103=1\t1\n"));
    // The fallback band has no grand row either, so the list stays empty and no normal row takes
    // its place.
    EXPECT_TRUE(TDStoneRewardConfigTable::GetGrandConfigListByLevel(5).empty());
}

TEST_F(SummonTablesTest, RewardMapsKeepCellOrderAndLeaveBadPairsOut) {
    ASSERT_TRUE(Load<TDStoneRewardConfigTable>());
    EXPECT_EQ(TDStoneRewardConfigTable::GetData(2)->dicReward().entries(), (Entries{{103, 100}, {104, 5}}));
    EXPECT_EQ(TDStoneRewardConfigTable::GetData(5)->dicReward().entries(), (Entries{{103, 1}}));
    EXPECT_TRUE(HasError("StoneRewardConfig row 5, column Reward: bad entry \"104\""));
}

TEST_F(SummonTablesTest, HeroesApplyAboveTheirLevelBoundAndShopOffersReadTheirPrices) {
    ASSERT_TRUE(Load<TDStoneFriendConfigTable>());
    ASSERT_TRUE(Load<TDStoneShopConfigTable>());
    EXPECT_EQ(Ids(TDStoneFriendConfigTable::GetStoneFriendDateByLevel(5)), (std::vector<int>{1}));
    // Heroes add up with the level: those available at 5 are still listed at 11.
    EXPECT_EQ(Ids(TDStoneFriendConfigTable::GetStoneFriendDateByLevel(11)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TDStoneFriendConfigTable::GetStoneFriendDateByLevel(0).empty());
    const TDStoneShopConfig& ten = *TDStoneShopConfigTable::GetData(2);
    EXPECT_EQ(ten.count(), 10);
    EXPECT_EQ(ten.price(), 270);
    EXPECT_TRUE(ten.isGive());
    // This count() is the number of rows in the table, while ten.count() above is a column of one
    // offer.
    EXPECT_EQ(TDStoneShopConfigTable::count(), 3);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
