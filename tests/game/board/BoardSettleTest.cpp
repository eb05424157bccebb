/*
 * Clears a group or starts a settle pass directly, waits for the board to come to rest and
 * compares it with the expected rows. The cases follow what one pass does: tiles fall, the top
 * refills, collectables at the bottom are collected, and the hint clock and booster marks are
 * renewed. Refills are random, so they are matched by a wildcard, by the palette or by playing the
 * same seed twice. A clear leaves the board locked, hence the Unlock before a test plays again.
 */
#include "tests/game/board/BoardFixture.h"

#include <algorithm>

namespace Fenmark::Game::BoardTesting {
namespace {

using BoardSettleTest = BoardTest;

// Rows against a pattern where 'r' stands for any colour of the palette (a refill).
::testing::AssertionResult RowsMatch(const std::vector<std::string>& rows, const std::vector<std::string>& pattern) {
    // The flag sits in both loop conditions, so the first difference ends the comparison. The
    // sizes are compared before any indexing, which makes a pattern of another shape a plain
    // mismatch.
    bool isSame = rows.size() == pattern.size();
    for (std::size_t y = 0; isSame && y < rows.size(); ++y) {
        isSame = rows[y].size() == pattern[y].size();
        for (std::size_t x = 0; isSame && x < rows[y].size(); ++x) {
            const char want = pattern[y][x];
            const char got = rows[y][x];
            isSame = want == 'r' ? (got >= '1' && got <= '5') : got == want;
        }
    }
    if (isSame) return ::testing::AssertionSuccess();
    std::string text = "board:";
    for (const std::string& row : rows) text += " " + row;
    text += "  wanted:";
    for (const std::string& row : pattern) text += " " + row;
    return ::testing::AssertionFailure() << text;
}

int CountOf(const std::vector<std::string>& rows, char letter) {
    int count = 0;
    for (const std::string& row : rows) count += static_cast<int>(std::count(row.begin(), row.end(), letter));
    return count;
}

TEST_F(BoardSettleTest, ClearedCellsFillByFallsPastHolesAndRefillsDownToTheFirstStone) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;  // the touched block (its group is cleared)
        std::vector<std::string> settled;
    };
    // In the second case the 1s at the foot of column 0 go. The 2 drops from row 0 past the hole
    // in row 1 to row 3, and new blocks fill rows 2 and 0. In the last case the ball survives
    // because the booster stands between it and the cleared cells; a ball beside the group would
    // break.
    const Case cases[] = {
        {"blocks above fall, new ones drop in", {"234", "115", "345"}, 0, 1, {"rr4", "235", "345"}},
        {"a block falls past a hole, which is never filled", {"24", "_5", "13", "12"}, 0, 2, {"r4", "_5", "r3", "22"}},
        {"a stone holds what is above it and nothing enters below it",
         {"24", "S5", "13", "12"}, 0, 2, {"24", "S5", ".3", ".2"}},
        {"objects between a stone and the empty cells below fall into them",
         {"24", "S5", "33", "14", "12"}, 0, 3, {"24", "S5", ".3", ".4", "32"}},
        {"balls and boosters fall like blocks", {"o4", "H5", "13", "12"}, 0, 2, {"r4", "r5", "o3", "H2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.rows);
        Press(c.x, c.y);
        ASSERT_FALSE(m_Ctrl->blockToDestroy().empty());
        Release(c.x, c.y);
        Settle();
        EXPECT_TRUE(RowsMatch(Rows(), c.settled));
        for (int y = 0; y < static_cast<int>(c.settled.size()); ++y) {
            for (int x = 0; x < static_cast<int>(c.settled[y].size()); ++x) {
                Engine::GameObject* object = At(x, y);
                // Cells without an object have no position to compare.
                if (!object) continue;
                const Engine::Vector3 at = object->GetTransform()->GetPosition();
                // The table and the picture can disagree, so the object itself must also have come
                // to rest on its cell.
                EXPECT_NEAR(at.x, Scene().CellPosition(Index(x, y)).x, 1e-4f) << x << "," << y;
                EXPECT_NEAR(at.y, Scene().CellPosition(Index(x, y)).y, 1e-4f) << x << "," << y << " ends on its cell";
            }
        }
        Unlock();
    }
}

TEST_F(BoardSettleTest, RefillsFromAFixedSeedRepeatAndDrawOnlyThePalette) {
    auto play = [this](std::vector<ColorBlockType> palette) {
        // The seed is set before the level is built, so both plays draw the same sequence from the
        // first draw on.
        Halvern::RandomHelper::seed = kSeed;
        Level level = MakeLevel({"1111", "2323", "3232"});
        level.availableColors = std::move(palette);
        // An ASSERT would not compile here, because the lambda returns a value.
        EXPECT_TRUE(m_Ctrl->StartLevelWith(level));
        Press(0, 0);
        Release(0, 0);
        Settle();
        Unlock();
        return Rows();  // four in a row leave no booster: the top row is all refill
    };
    const std::vector<std::string> first = play({ColorBlockType::ColorBlock2, ColorBlockType::ColorBlock4});
    // The tiles on the lower rows do not limit the draw: the 3s there are outside the palette and
    // must not appear in the refill.
    EXPECT_EQ(first[0].find_first_not_of("24"), std::string::npos) << "every refill is a colour of the palette";
    EXPECT_EQ(play({ColorBlockType::ColorBlock2, ColorBlockType::ColorBlock4}), first) << "the same seed, the same board";
}

TEST_F(BoardSettleTest, CollectablesAreCollectedAtTheBottomOfTheirColumnPastHolesButNotPastBoosters) {
    // Column 0 ends in a hole below the collectable; column 2 ends in a booster below it.
    Start({"2112", "c33c", "_45H"});
    Press(1, 0);
    Release(1, 0);
    Settle();
    // The clear was in columns 1 and 2, so the pass also collects in columns where nothing was
    // cleared. In column 0 only a hole lies below the collectable, which makes row 1 the bottom.
    EXPECT_EQ(m_Ctrl->gameState().collectedBlocks.at(BlockType::Collectable), 1);
    EXPECT_EQ(LetterOf(At(0, 0)) >= '1' && LetterOf(At(0, 0)) <= '5', true) << "the column was refilled";
    EXPECT_EQ(LetterOf(At(0, 1)), '2') << "the block above fell in";
    EXPECT_EQ(LetterOf(At(0, 2)), '_');
    EXPECT_EQ(LetterOf(At(3, 1)), 'c') << "a booster at the bottom keeps the collectable above it";
}

TEST_F(BoardSettleTest, TheRefillAddsOnlyTheCollectablesTheGoalsStillOwe) {
    Level level = MakeLevel({"c23", "111", "234", "345"});
    CollectBlockGoal goal;
    goal.blockType = BlockType::Collectable;
    goal.amount = 2;
    level.goals.emplace_back(goal);
    // At a chance of 100 each of the three refilled cells could become a collectable. The goal of
    // 2 less the one already placed leaves room for one.
    level.collectableChance = 100;
    ASSERT_TRUE(m_Ctrl->StartLevelWith(level));
    EXPECT_EQ(m_Ctrl->neededCollectables(), 2);
    EXPECT_EQ(m_Ctrl->generatedCollectables(), 1) << "the level file placed one";
    Press(0, 1);
    Release(0, 1);
    Settle();
    EXPECT_EQ(m_Ctrl->generatedCollectables(), 2);
    // Both are still on the board: the placed one has fallen only to row 1 of four, and the new
    // one is above the bottom as well.
    EXPECT_EQ(CountOf(Rows(), 'c'), 2) << "exactly one came with the refill";
}

TEST_F(BoardSettleTest, AClearBreaksTheBallsBesideItAndTheIceOfItsCellsOnly) {
    Start({"11o", "234", "o45"}, {"..*", "...", "*.."});
    // Taken before the release, because the cell no longer leads to the ball once it is broken.
    Engine::GameObject* ball = At(2, 0);
    Press(0, 0);
    Release(0, 0);
    EXPECT_FALSE(ball->IsActiveSelf()) << "the ball right of the group breaks with it";
    EXPECT_NE(m_Ctrl->GetBlocker(Index(2, 0)), nullptr) << "but its ice stays";
    // This ball is two rows below the nearest cleared cell, so it is not a neighbour.
    EXPECT_EQ(LetterOf(At(0, 2)), 'o') << "a ball not beside the group stays";
    EXPECT_EQ(m_Ctrl->gameState().collectedBlocks.at(BlockType::Ball), 1);
    Settle();
    EXPECT_NE(m_Ctrl->GetBlocker(Index(0, 2)), nullptr);
}

TEST_F(BoardSettleTest, ASettlePassRestartsTheHintClockAndRecomputesTheMarks) {
    Start({"22222", "13451", "45134"});
    const BlockCombineType shown = BlockAt(0, 0)->combineType;
    ASSERT_NE(shown, BlockCombineType::None);
    Advance(4.f);
    // Nothing was cleared, so the pass finds the same group of five again. The four idle seconds
    // stay under five, so no hint has come in between.
    m_Ctrl->ApplyGravityAsync();
    Settle();
    // Without the restart the clock would read at least four seconds.
    EXPECT_LT(m_Ctrl->accTime(), 1.5f) << "counted again from the pass's start";
    EXPECT_NE(BlockAt(0, 0)->combineType, shown) << "a group of five that kept its shape turns";
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
