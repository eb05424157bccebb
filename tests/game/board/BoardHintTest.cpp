/*
 * Lets the board stand idle until its five-second clock runs out and checks both outcomes: a group
 * lights up or, when the search finds none that can be played, the board reshuffles. The tests
 * move time by hand with Advance, so each expectation sits just before or just after a threshold.
 * The later tests call the group search and the guide's questions directly instead of waiting for
 * the clock. Effects are kept by name in m_Effects, which is how the reshuffle's vortex is seen.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/kit/BoardFx.h"

#include <algorithm>

namespace Fenmark::Game::BoardTesting {
namespace {

// The board with its effects recorded instead of played.
class BoardHintTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Tessan::Core::BoardFx::SetPlayer(
            [this](const std::string& name, Engine::Vector3) { m_Effects.push_back(name); });
    }
    void TearDown() override {
        // The recording player holds `this`, so it has to be replaced before the fixture goes
        // away.
        Tessan::Core::BoardFx::SetPlayer({});
        BoardTest::TearDown();
    }
    // The colours of the board, sorted: what a reshuffle keeps.
    [[nodiscard]] std::string Contents() const {
        // Sorting drops the cell order, so two boards compare equal when they hold the same
        // letters in the same numbers. Ice is not part of the letters.
        std::string all;
        for (const std::string& row : Rows()) all += row;
        std::sort(all.begin(), all.end());
        return all;
    }
    std::vector<std::string> m_Effects;
};

TEST_F(BoardHintTest, FiveIdleSecondsLightOneGroupAndATouchStartsTheCountAgain) {
    Start({"1123", "4545", "3434"});
    // 4.9 seconds stay under the limit of five; the next 0.2 bring the total to 5.1 and cross it.
    Advance(4.9f);
    EXPECT_FALSE(m_Ctrl->isSuggestedMatch());
    Advance(0.2f);
    ASSERT_TRUE(m_Ctrl->isSuggestedMatch());
    EXPECT_EQ(m_Ctrl->suggestedMatchBlocks().size(), 2u) << "the board's only group";
    Advance(0.1f);
    EXPECT_EQ(AnimatorState(0, 0), "SuggestedMatch");
    EXPECT_EQ(AnimatorState(1, 0), "SuggestedMatch");

    // A touch puts the hint out; a touch off any group does not light one, and no new hint
    // comes until the board changes.
    Press(3, 2);
    Release(3, 2);
    Advance(0.1f);
    EXPECT_EQ(AnimatorState(0, 0), "Idle");
    Advance(6.f);
    EXPECT_EQ(AnimatorState(0, 0), "Idle") << "still lit in the board's eyes: no second hint";

    // After a settle pass the count runs again from its start, and a touch restarts it.
    m_Ctrl->ApplyGravityAsync();
    Settle();
    EXPECT_FALSE(m_Ctrl->isSuggestedMatch());
    // Three seconds, a touch and three more make six since the pass, which would light a hint had
    // the touch not set the count back to zero. With the last 2.1 the count since the touch is
    // 5.1.
    Advance(3.f);
    Press(2, 1);  // a lone block
    Release(2, 1);
    Advance(3.f);
    EXPECT_FALSE(m_Ctrl->isSuggestedMatch()) << "seven seconds since the pass, three since the touch";
    Advance(2.1f);
    EXPECT_TRUE(m_Ctrl->isSuggestedMatch());
}

TEST_F(BoardHintTest, ABoardWithoutMovesAnnouncesAVortexAndReshufflesKeepingIceInPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> ice;
        LimitType limitType;
        int movesAfter;
    };
    // In the first case no two equal tiles touch. In the second the two 1s do, but both are under
    // ice and neither can start a touch, so the board still counts as having no moves.
    const Case cases[] = {
        {"no group at all, moves", {"123", "451", "234"}, {}, LimitType::Moves, 19},
        {"only fully iced groups, time", {"113", "452", "234"}, {"**.", "...", "..."}, LimitType::Time, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows from case to case, and exactly one entry is expected below.
        m_Effects.clear();
        Start(c.rows, c.ice, c.limitType, 20);
        const std::string before = Contents();
        // Running totals: at 5.05 the search has just failed, 6.95 is still inside the two-second
        // wait, and 7.05 is past it.
        Advance(5.05f);
        EXPECT_FALSE(m_Ctrl->isSuggestedMatch()) << "the search failed";
        EXPECT_GT(m_Ctrl->busyCount(), 0) << "the reshuffle is on its way";
        Advance(1.9f);
        EXPECT_TRUE(m_Effects.empty()) << "two seconds after the message";
        Advance(0.1f);
        ASSERT_EQ(m_Effects.size(), 1u);
        EXPECT_EQ(m_Effects[0], "Vortex");
        EXPECT_TRUE(m_Ctrl->isTouchLocked()) << "the tiles move: touches are refused";
        Press(0, 2);
        EXPECT_TRUE(m_Ctrl->blockToDestroy().empty());
        Release(0, 2);
        Advance(0.32f);
        EXPECT_FALSE(m_Ctrl->isTouchLocked());
        EXPECT_EQ(m_Ctrl->currentLimit(), c.movesAfter) << "a reshuffle spends a move on a move-limited board";
        Settle();
        EXPECT_EQ(Contents(), before) << "the same tiles, other cells";
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The first case has no ice rows, so the size test must come before the indexing.
                const bool isIced = y < static_cast<int>(c.ice.size()) && c.ice[y][x] == '*';
                EXPECT_EQ(m_Ctrl->GetBlocker(Index(x, y)) != nullptr, isIced) << "the ice stays on its cell";
            }
        }
    }
}

TEST_F(BoardHintTest, TheGroupSearchProbesOccupiedCellsAndGivesUpOnAnEmptyOrMovelessBoard) {
    SceneGameCtrller::TileList found;
    Start({"___", "_11", "___"});
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(m_Ctrl->FindRandomMatch(found)) << "holes are drawn too, but the probes land on the pair";
        EXPECT_EQ(found.size(), 2u);
    }
    Start({"12", "34"});
    EXPECT_FALSE(m_Ctrl->FindRandomMatch(found));
    // The list still held the pair from the loop above: a failed search empties it.
    EXPECT_TRUE(found.empty());

    // A board whose every cell is empty (all cleared, nothing refilled yet) ends the search.
    Start({"11", "11"});
    // The tiles are taken out of the scene's table directly, so no settle pass starts and nothing
    // is refilled before the search.
    for (int i = 0; i < 4; ++i) m_Ctrl->sceneInfo()->tileEntities[static_cast<std::size_t>(i)] = nullptr;
    EXPECT_FALSE(m_Ctrl->FindRandomMatch(found));
}

TEST_F(BoardHintTest, TheGuideIsToldWhereAGroupAndTheFirstBoosterAre) {
    Start({"12D", "1H3", "454"});
    m_Ctrl->GuideRandomMatch();
    const std::vector<Sent> groups = SentOf(EventID::OnSuggestedMatch);
    ASSERT_EQ(groups.size(), 1u);
    const Engine::Vector3 probed = groups[0].args[0].Get<Engine::Vector3>();
    // The 1s at (0,0) and (0,1) are the only group, and a random search may reach it through
    // either cell.
    EXPECT_TRUE(probed == Scene().CellPosition(Index(0, 0)) || probed == Scene().CellPosition(Index(0, 1)));
    EXPECT_FALSE(m_Ctrl->isSuggestedMatch()) << "the guide's question lights nothing";

    m_Ctrl->GuideBooster();
    // The answer is delayed: it comes between 0.4 and 0.6 seconds after the question.
    Advance(0.4f);
    EXPECT_TRUE(SentOf(EventID::OnSuggestedBooster).empty());
    Advance(0.2f);
    const std::vector<Sent> boosters = SentOf(EventID::OnSuggestedBooster);
    ASSERT_EQ(boosters.size(), 1u);
    // The dynamite at (2,0) has index 2; the other booster at (1,1) has index 1 * 3 + 1 = 4.
    EXPECT_EQ(boosters[0].args[0].Get<Engine::Vector3>(), Scene().CellPosition(Index(2, 0)))
        << "the booster with the lower cell index";
    Advance(1.f);
    EXPECT_EQ(SentOf(EventID::OnSuggestedBooster).size(), 1u) << "once";
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
