/*
 * Checks the daily sign-in and wheel tables, whose rows are picked by cycle or by player level.
 * Tests load fixtures, or parse a short text where a special layout is needed, then compare the
 * ids of the chosen rows and the reward pairs in them. Parsing a text puts it in place of the
 * table loaded before, so later look-ups in that test see the new rows.
 */
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDSignInTimesConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Entries = std::vector<std::pair<int, int>>;

// Rows are used without a null check, so the lists passed in must not contain null.
template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->iD());
    return ids;
}

class SignInTurntableTablesTest : public GameTableTest {};

TEST_F(SignInTurntableTablesTest, ACyclePastTheLastRepeatsTheLastOne) {
    ASSERT_TRUE(Load<TDSignInConfigTable>());
    ASSERT_TRUE(Load<TDSignInTimesConfigTable>());
    struct Case {
        int turn;
        std::vector<int> days;
        std::vector<int> counts;
    };
    // Cycles 1 and 2 exist. Cycle 3 is past the end and cycle 0 has no rows, so both get the rows
    // of cycle 2: days 3 and 4, count row 3.
    const Case cases[] = {{1, {1, 2}, {1, 2}}, {2, {3, 4}, {3}}, {3, {3, 4}, {3}}, {0, {3, 4}, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(Ids(TDSignInConfigTable::GetSignInListByTurn(c.turn)), c.days);
        EXPECT_EQ(Ids(TDSignInTimesConfigTable::GetSignInTimesListByTurn(c.turn)), c.counts);
    }
    // A table whose every cycle is 0 gives all its rows for any other cycle.
    ASSERT_TRUE(ParseText<TDSignInConfigTable>("Days\t\t\nint\tint\tstring\nID\tTurn\tReward\n1\t0\t103=1\n2\t0\t103=2\n"));
    EXPECT_EQ(Ids(TDSignInConfigTable::GetSignInListByTurn(4)), (std::vector<int>{1, 2}));
}

TEST_F(SignInTurntableTablesTest, RewardMapsKeepCellOrder) {
    ASSERT_TRUE(Load<TDSignInConfigTable>());
    ASSERT_TRUE(Load<TDTurntableTimesConfigTable>());
    // Item 104 stands before 103, so the entries are not sorted by item id.
    EXPECT_EQ(TDSignInConfigTable::GetData(2)->dicReward().entries(), (Entries{{104, 5}, {103, 50}, {105, 1}}));
    // The separator at the end leaves an empty entry that is logged and dropped, while the pair
    // before it is kept.
    EXPECT_EQ(TDSignInConfigTable::GetData(4)->dicReward().entries(), (Entries{{103, 7}}));  // "103=7|"
    EXPECT_TRUE(HasError("SignInConfig row 4, column Reward: bad entry \"\" (empty: a separator too many)"));
    EXPECT_EQ(TDTurntableTimesConfigTable::GetData(3)->dicReward().entries(), (Entries{{105, 1}, {103, 500}, {104, 10}}));
}

TEST_F(SignInTurntableTablesTest, WheelSlotsAndSpinRewardsFollowTheLevelBands) {
    ASSERT_TRUE(Load<TDTurntableConfigTable>());
    ASSERT_TRUE(Load<TDTurntableTimesConfigTable>());
    struct Case {
        int level;
        std::vector<int> slots;
        std::vector<int> spins;
    };
    // Level 10 falls in the lower band; 30 and 10000 both fall in the upper one. Slots and spin
    // rewards come from separate tables, so each case checks both.
    const Case cases[] = {{10, {1, 2}, {1, 2, 3}}, {30, {3, 4}, {4, 5, 6}}, {10000, {3, 4}, {4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Ids(TDTurntableConfigTable::GetTurntableConfigListByLevel(c.level)), c.slots);
        EXPECT_EQ(Ids(TDTurntableTimesConfigTable::GetTurntableConfigListByLevel(c.level)), c.spins);
    }
    // Overlapping bands both answer, in file order.
    ASSERT_TRUE(ParseText<TDTurntableConfigTable>(
        "Slots\t\t\t\nint\tint\tint\tstring\nID\tMinLevel\tMaxLevel\tReward\n1\t1\t20\t103=1\n2\t10\t30\t103=2\n"));
    // Level 15 lies in 1 to 20 and also in 10 to 30, so both slots are returned.
    EXPECT_EQ(Ids(TDTurntableConfigTable::GetTurntableConfigListByLevel(15)), (std::vector<int>{1, 2}));
}

TEST_F(SignInTurntableTablesTest, ASlotsRewardIsOnePairOrNothing) {
    ASSERT_TRUE(Load<TDTurntableConfigTable>());
    // With the load messages gone, the error checked below must come from reading the reward of
    // slot 4, not from loading.
    Log().Clear();
    // The result is a flat list, item first and count second: "103=100" becomes 103, 100.
    EXPECT_EQ(TDTurntableConfigTable::GetData(1)->GetRewad(), (std::vector<int>{103, 100}));
    EXPECT_TRUE(TDTurntableConfigTable::GetData(4)->GetRewad().empty());  // "105": no count
    EXPECT_TRUE(HasError("TurntableConfig row 4, column Reward: bad entry \"105\""));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
