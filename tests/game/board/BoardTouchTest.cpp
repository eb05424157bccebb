/*
 * Follows a touch from the press to the report of the clear. A press floods out from the touched
 * block and keeps the group in blockToDestroy; a release on a member clears it, while a release
 * elsewhere or a lock drops it. The clear gathers the blocks on the released cell, locks the
 * board, spends a move, may leave a booster, and sends its report a little later on the game
 * clock. Tests that expect no clear therefore wait longer than that delay before they look.
 */
#include "tests/game/board/BoardFixture.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Fenmark::Game::BoardTesting {
namespace {

using BoardTouchTest = BoardTest;

// The cells of a list of tiles, in list order.
std::vector<int> CellsOf(const SceneGameCtrller& ctrl, const SceneGameCtrller::TileList& list) {
    std::vector<int> cells;
    // The order is kept, since the flood test compares it as well as the members.
    for (const auto& member : list) cells.push_back(ctrl.sceneInfo()->IndexOf(member.Get()));
    return cells;
}

TEST_F(BoardTouchTest, GroupsAreDepthFirstFloodsOverEqualTypesBlockFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> ice;
        int x, y;
        std::vector<int> group;  // cell indices in the order the flood adds them
    };
    // In the ring, cell 0 has nothing above, so the flood goes down to 3 and 6, right along 7 and
    // 8, up through 5 and 2, and reaches 1 last, from the right.
    const Case cases[] = {
        // neighbours go above, below, left, right; each is followed to its end before the next
        {"an L of three", {"1123", "1234", "2345"}, {}, 1, 0, {1, 0, 4}},
        {"a ring visits the column first", {"111", "121", "111"}, {}, 0, 0, {0, 3, 6, 7, 8, 5, 2, 1}},
        {"iced blocks join the group", {"12", "12"}, {"*.", ".."}, 0, 1, {2, 0}},
        {"holes and stones part groups", {"1_1", "1S1"}, {}, 0, 0, {0, 3}},
        {"a lone block is no group", {"12", "34"}, {}, 0, 0, {}},
        {"balls group with balls", {"oo2", "345"}, {}, 1, 0, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.rows, c.ice);
        SceneGameCtrller::TileList group;
        m_Ctrl->GetMatchesBlock(BlockAt(c.x, c.y), group, false);
        EXPECT_EQ(CellsOf(*m_Ctrl, group), c.group);
    }
}

TEST_F(BoardTouchTest, TouchLightsTheGroupAndReleaseOnItClearsItIntoTheReleasedBlock) {
    Start({"1112", "3453", "4534"});
    Press(0, 0);
    ASSERT_EQ(m_Ctrl->blockToDestroy().size(), 3u);
    EXPECT_TRUE(m_Ctrl->isSuggestedMatch());
    Advance(0.1f);
    EXPECT_EQ(AnimatorState(1, 0), "SuggestedMatch") << "every member of the group is lit";
    EXPECT_EQ(AnimatorState(3, 0), "Idle");
    // The release is on another member than the press, to show that the group gathers where the
    // finger lifts.
    const Engine::Vector3 released = At(2, 0)->GetTransform()->GetPosition();
    // Kept as a pointer, because the cell lets go of the block when the slide ends.
    Engine::GameObject* slid = At(0, 0);

    Release(2, 0);
    EXPECT_TRUE(m_Ctrl->blockToDestroy().empty());
    // A group of three leaves no booster, so the cell is empty.
    EXPECT_EQ(At(2, 0), nullptr) << "the released block breaks at once";
    ASSERT_NE(At(0, 0), nullptr) << "the others slide in first";
    EXPECT_EQ(SentOf(EventID::OnCtrlLockChange).size(), 1u) << "the board asks the battle to lock it";
    EXPECT_TRUE(m_Ctrl->isGameLocked());
    EXPECT_EQ(m_Ctrl->currentLimit(), 19) << "a clear spends a move";
    Advance(0.1f);
    const Engine::Vector3 halfway = slid->GetTransform()->GetPosition();
    // Halfway through the slide the block must lie strictly between its own cell and the released
    // one.
    EXPECT_GT(halfway.x, Scene().CellPosition(0).x);
    EXPECT_LT(halfway.x, released.x);
    // The total is now 0.205 seconds, just past the end of the slide.
    Advance(0.105f);  // the slide has ended; the settle pass has not begun
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_FALSE(slid->IsActiveSelf()) << "back in its pool";
    EXPECT_EQ(m_Ctrl->gameState().collectedBlocks.at(BlockType::Block1), 3);
}

TEST_F(BoardTouchTest, TheClearIsReportedAsValues023SecondsAfterTheReleaseOnTheGameClock) {
    Start({"1112", "3453", "3534"});
    Press(0, 0);
    Release(1, 0);
    const float released = m_Clock;
    const Engine::Vector3 gather = Scene().CellPosition(Index(1, 0));
    // The report is due at 0.23 seconds: 0.2 is too early and 0.25 is late enough.
    Advance(0.2f);
    EXPECT_TRUE(SentOf(EventID::OnClearSuccess).empty());
    Advance(0.05f);
    const std::vector<Sent> reports = SentOf(EventID::OnClearSuccess);
    ASSERT_EQ(reports.size(), 1u);
    // Time advances in frames, so the report may be off by up to one of them.
    EXPECT_NEAR(reports[0].time - released, SceneGameCtrller::kClearReportDelay, 1.f / 60.f);
    ASSERT_EQ(reports[0].args.size(), 2u);
    EXPECT_FALSE(reports[0].args[1].Get<bool>(true)) << "no booster made this clear";
    const std::shared_ptr<const ClearedBlocks> blocks = ReportOf(reports[0]);
    ASSERT_TRUE(blocks);
    ASSERT_EQ(blocks->blocks.size(), 3u);
    for (const ClearedBlock& block : blocks->blocks) {
        EXPECT_EQ(block.type, BlockType::Block1);
        // Two of the three blocks started on other cells, so the report gives the place where they
        // broke and not where they stood.
        EXPECT_EQ(block.position, gather) << "each block broke where the group gathered";
    }


    // With the game paused (time scale 0) the report waits with the rest of the board.
    Unlock();
    Settle();
    // The 3s at (0,1) and (0,2) lie below the cleared row, so this pair is there whatever the
    // refill brought.
    Press(0, 1);
    Release(0, 1);
    // The scale drops to 0 after the release, when the second report is already pending. Scale 1
    // has to return before Advance can bring it out.
    Engine::Time::SetTimeScale(0.f);
    Step(0.f, 1.f);
    EXPECT_EQ(SentOf(EventID::OnClearSuccess).size(), 1u);
    Engine::Time::SetTimeScale(1.f);
    Advance(0.3f);
    EXPECT_EQ(SentOf(EventID::OnClearSuccess).size(), 2u);
}

TEST_F(BoardTouchTest, AReleaseOffTheGroupCancelsIt) {
    Start({"1123", "4545", "3434"});
    Press(0, 0);
    ASSERT_EQ(m_Ctrl->blockToDestroy().size(), 2u);
    Advance(0.1f);
    Release(3, 2);
    EXPECT_TRUE(m_Ctrl->blockToDestroy().empty());
    EXPECT_EQ(AnimatorState(0, 0), "Idle") << "the group is no longer lit";
    // Longer than the 0.23 seconds a report would take, so its absence means that no clear took
    // place.
    Advance(0.5f);
    EXPECT_TRUE(SentOf(EventID::OnClearSuccess).empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1123", "4545", "3434"}));
    EXPECT_EQ(m_Ctrl->currentLimit(), 20);
}

TEST_F(BoardTouchTest, TouchesOnIcedLoneOrLockedBlocksDoNothingButTheirSignals) {
    Start({"1123", "4545", "3434"}, {"*...", "....", "...."});
    Press(0, 0);
    Release(0, 0);
    EXPECT_TRUE(m_Ctrl->blockToDestroy().empty()) << "an iced block cannot start a touch";
    // The flood passes through iced blocks, so the touch on (1,0) takes the iced (0,0) with it.
    Press(1, 0);
    Release(1, 0);
    Settle();
    EXPECT_EQ(SentOf(EventID::OnClearSuccess).size(), 1u) << "its group can, from an uncovered member";
    EXPECT_EQ(m_Ctrl->GetBlocker(0), nullptr) << "and the clear breaks the ice of iced members";
    EXPECT_EQ(m_Ctrl->gameState().collectedBlockers.at(BlockerType::Ice), 1);

    // Locked by the battle: the touch is refused.
    ASSERT_TRUE(m_Ctrl->isGameLocked());
    // Read after the refill, so that the final comparison covers only the touches below.
    const std::vector<std::string> before = Rows();
    Press(3, 2);
    EXPECT_TRUE(m_Ctrl->blockToDestroy().empty());
    Release(3, 2);
    Unlock();
    // The 3 at (2,2) has a 4 above it and on both sides, so its group is empty.
    Press(2, 2);
    EXPECT_EQ(AnimatorState(2, 2), "NoMatches") << "a lone block only shakes";
    Advance(0.4f);
    EXPECT_EQ(AnimatorState(2, 2), "Idle");
    Release(2, 2);
    EXPECT_EQ(Rows(), before);
}

TEST_F(BoardTouchTest, AGroupLitBeforeTheBoardLocksIsDroppedAndALaterReleaseClearsNothing) {
    Start({"1123", "4545", "3434"});
    Press(0, 0);
    ASSERT_FALSE(m_Ctrl->blockToDestroy().empty());
    // The lock comes as an event, the way the battle sends it, while the finger is still down.
    Halvern::EventSystem::S().Send(EventID::OnCtrlLockChange, Halvern::EventParam{true});
    EXPECT_TRUE(m_Ctrl->blockToDestroy().empty()) << "the lock drops the lit group";
    Advance(0.1f);
    EXPECT_EQ(AnimatorState(0, 0), "Idle");
    Release(0, 0);
    Unlock();
    // A release on one of its blocks, without a new touch start, finds no group.
    m_Ctrl->TouchUp(At(1, 0));
    Advance(0.5f);
    EXPECT_TRUE(SentOf(EventID::OnClearSuccess).empty());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1123", "4545", "3434"}));
}

TEST_F(BoardTouchTest, LargeGroupsLeaveTheirBoosterOnTheReleasedCellByThePrediction) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        BlockCombineType shown;  // set on the touched block before the touch
        char left;               // what the released cell holds right after the release ('.' nothing)
    };
    // The size decides first: four leave nothing whatever is shown, and seven leave a cross even
    // when nothing is shown. At five and six the shown type counts, so a group of six showing None
    // leaves an empty cell.
    const Case cases[] = {
        {"four leave nothing", {"11112", "34534", "45345"}, BlockCombineType::Vertical, '.'},
        {"five shown vertical", {"11111", "34534", "45345"}, BlockCombineType::Vertical, 'V'},
        {"five shown horizontal", {"11111", "34534", "45345"}, BlockCombineType::Horizontal, 'H'},
        {"six shown nothing", {"11111", "13453", "45345"}, BlockCombineType::None, '.'},
        {"seven always cross", {"11111", "11345", "45345"}, BlockCombineType::None, 'X'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up over the cases, and each case counts its own.
        m_Sent.clear();
        Start(c.rows);
        Block* touched = BlockAt(0, 0);
        // Set after Start, which works out the marks itself and would overwrite the value. Only
        // the touched block is changed, although the release is on (2,0).
        touched->combineType = c.shown;
        Press(0, 0);
        Release(2, 0);
        EXPECT_EQ(LetterOf(At(2, 0)), c.left);
        EXPECT_EQ(SentOf(EventID::OnFindBooster).size(), c.left == '.' ? 0u : 1u);
        // Cases that leave no booster have no object on the cell, so the lookup has to allow for
        // null.
        if (auto* booster = At(2, 0) ? At(2, 0)->GetComponent<Booster>() : nullptr) {
            EXPECT_EQ(booster->m_StrBoosterParams, "6") << "six cells to each side";
        }
        Settle();
        Unlock();
    }
}

TEST_F(BoardTouchTest, PredictionMarksShowTheBoosterAGroupWouldLeaveAndLineGroupsTurnEachTime) {
    Start({"11111", "23452", "34523"});
    const BlockCombineType first = BlockAt(0, 0)->combineType;
    // Either direction may come first, so the rest of the test compares with the one found.
    ASSERT_TRUE(first == BlockCombineType::Horizontal || first == BlockCombineType::Vertical);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(BlockAt(x, 0)->combineType, first);
    Engine::SpriteRenderer* mark = BlockAt(2, 0)->GetAddonRenderer();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(mark->GetSprite().name, first == BlockCombineType::Horizontal ? "mark_horizontal" : "mark_vertical");
    // A lone block would leave nothing and shows no type.
    EXPECT_EQ(BlockAt(0, 1)->combineType, BlockCombineType::None);

    // A second pass over an unchanged board is enough to turn the group. Reading another member
    // than before is fine, since all five share one type.
    m_Ctrl->CheckRelatedBlockCombine();
    const BlockCombineType second = BlockAt(4, 0)->combineType;
    EXPECT_NE(second, first) << "a group of five that keeps its shape switches direction";
    EXPECT_NE(second, BlockCombineType::None);
}

TEST_F(BoardTouchTest, TouchingAMonsterNamesItToTheBattleEvenOnALockedBoard) {
    Start({"12", "34"});
    Engine::GameObject* monster = Engine::GameObject::Create("monster_1001");
    monster->SetTag("Monster");
    monster->GetTransform()->SetPosition({0.f, 4.f, 0.f});
    monster->AddComponent<Engine::BoxCollider2D>()->SetSize({2.f, 2.f});
    // Locked before the tap, when a press on a board block would be refused.
    m_Ctrl->SetLockState(true);
    // The monster stands on no cell, so the tap is aimed by turning its world position into a
    // screen point.
    Engine::HeadlessInput(Driver()).TapAt(Engine::Camera::GetMain()->WorldToScreenPoint({0.f, 4.f, 0.f}).XY());
    const std::vector<Sent> picks = SentOf(EventID::OnPickMonster);
    ASSERT_EQ(picks.size(), 1u);
    const auto picked = picks[0].args[0].GetShared<Engine::Ref<Engine::GameObject>>();
    // The shared reference is checked before it is followed.
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Get(), monster);
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
