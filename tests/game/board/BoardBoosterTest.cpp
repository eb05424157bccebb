/*
 * Tests which cells the boosters clear and how they set each other off on a running board. Area
 * tests call Resolve directly, with no press or waiting, and compare cell indices in order; an
 * index is y x width + x, so (3, 2) on seven columns is 17. Chain tests press and release a
 * booster, advance the clock and read the events the fixture recorded. A clear leaves the game
 * locked, so a test that goes on afterwards settles the board first and then unlocks it.
 */
#include "tests/game/board/BoardFixture.h"

#include "game/board/kit/BoardFx.h"

#include <algorithm>

namespace Fenmark::Game::BoardTesting {
namespace {

// The board with its effects recorded instead of played.
class BoardBoosterTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The callback holds this fixture's address, so TearDown must replace it before the
        // fixture is gone.
        Tessan::Core::BoardFx::SetPlayer([this](const std::string& name, Engine::Vector3 position) {
            m_Effects.push_back({name, position});
        });
    }
    void TearDown() override {
        Tessan::Core::BoardFx::SetPlayer({});
        BoardTest::TearDown();
    }
    [[nodiscard]] Booster* BoosterAt(int x, int y) const {
        Engine::GameObject* object = At(x, y);
        return object ? object->GetComponent<Booster>() : nullptr;
    }
    [[nodiscard]] std::vector<int> Area(int x, int y) const {
        std::vector<int> cells;
        for (const auto& hit : BoosterAt(x, y)->Resolve(Scene(), Index(x, y))) cells.push_back(Scene().IndexOf(hit.Get()));
        return cells;
    }
    struct Played {
        std::string name;
        Engine::Vector3 position;
    };
    std::vector<Played> m_Effects;
};

TEST_F(BoardBoosterTest, EachKindHitsItsAreaInItsOrderPassingOverHolesAndCollectables) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        const char* reach;  // set on the booster: a pooled booster keeps the last one it was given
        std::vector<int> area;
    };
    const std::vector<std::string> plain = {"1234512", "2345123", "345H234", "4512345", "5123451"};
    // Traces from cell 17: reach 6 covers columns -3 to 9, cut to 0 to 6. The cross bomb lists 16,
    // 17 and 18, then 10 and 24, with its own cell once. 2|1 means two columns and one row to each
    // side, so columns 1 to 5 with three cells each, 15 in all. In the row with a hole, the scan
    // passes over 15 and 16 and still reaches 14.
    const Case cases[] = {
        {"a line bomb of reach 6 on 7 columns takes the row", plain, 3, 2, "6", {14, 15, 16, 17, 18, 19, 20}},
        {"reach 1 along the row", plain, 3, 2, "1", {16, 17, 18}},
        {"a reach that is no number hits the bomb alone", plain, 3, 2, "six", {17}},
        {"a vertical bomb takes its column",
         {"1234512", "2345123", "345V234", "4512345", "5123451"}, 3, 2, "1", {10, 17, 24}},
        {"a cross bomb takes the row, then the column",
         {"1234512", "2345123", "345X234", "4512345", "5123451"}, 3, 2, "1", {16, 17, 18, 10, 24}},
        {"a plain dynamite takes its 3 x 3 square by rows",
         {"1234512", "2345123", "345D234", "4512345", "5123451"}, 3, 2, "", {9, 10, 11, 16, 17, 18, 23, 24, 25}},
        {"a dynamite of 2|1 takes 5 x 3 by columns",
         {"1234512", "2345123", "345D234", "4512345", "5123451"}, 3, 2, "2|1",
         {8, 15, 22, 9, 16, 23, 10, 17, 24, 11, 18, 25, 12, 19, 26}},
        {"holes and collectables survive, stones and balls do not",
         {"1234512", "2345123", "3_cHSo4", "4512345", "5123451"}, 3, 2, "6", {14, 17, 18, 19, 20}},
        {"a dynamite at the corner keeps to the grid",
         {"D234512", "2345123", "3451234", "4512345", "5123451"}, 0, 0, "", {0, 1, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.rows);
        Booster* booster = BoosterAt(c.x, c.y);
        ASSERT_NE(booster, nullptr);
        booster->SetBoosterConfig(c.reach, booster->m_StrEffParams);
        EXPECT_EQ(Area(c.x, c.y), c.area);
    }
}

TEST_F(BoardBoosterTest, AColourBombScansItsFirstCellsForOnePaletteColourAndAddsItself) {
    // Nine rows of seven make 63 cells and put the bomb last, at 62. Reach 10 is the number of
    // cells scanned: cells 0 to 9 hold colour 2 at 0, 2, 4 and 6 in the top row and at 7, 8 and 9
    // below. The other 2s of the second row, 10 to 13, stay out.
    std::vector<std::string> rows(9, "1313131");
    rows[0] = "2121212";
    rows[1] = "2222222";
    rows[8] = "313131O";
    Level level = MakeLevel(rows);
    // With a single palette colour, the bomb's choice of colour is certain.
    level.availableColors = {ColorBlockType::ColorBlock2};
    ASSERT_TRUE(m_Ctrl->StartLevelWith(level));
    BoosterAt(6, 8)->SetBoosterConfig("10", "");
    // The top row and the first three cells of the second: the colour-2 blocks there, then itself.
    EXPECT_EQ(Area(6, 8), (std::vector<int>{0, 2, 4, 6, 7, 8, 9, 62}));

    level.availableColors = {ColorBlockType::ColorBlock6};  // the sixth colour bombs the first
    ASSERT_TRUE(m_Ctrl->StartLevelWith(level));
    BoosterAt(6, 8)->SetBoosterConfig("7", "");
    EXPECT_EQ(Area(6, 8), (std::vector<int>{1, 3, 5, 62}));
}

TEST_F(BoardBoosterTest, AChainFiresDepthFirstAt03SecondStepsAndReportsOnceAfterTheLast) {
    // The cross bomb's row holds a line bomb; the line bomb's row holds nothing new.
    Start({"12312", "2XH31", "31231"}, {}, LimitType::Moves, 20);
    Engine::GameObject* cross = At(1, 1);
    Engine::GameObject* line = At(2, 1);
    Press(1, 1);
    EXPECT_TRUE(m_Ctrl->isWaitingDestroy());
    Release(1, 1);
    ASSERT_EQ(m_Effects.size(), 2u) << "the cross bomb shows both its effects at once";
    EXPECT_EQ(m_Effects[0].name, "VerticalRemoveLV3");
    EXPECT_EQ(m_Effects[1].name, "HorizontalRemoveLV3");
    Advance(0.25f);
    EXPECT_TRUE(cross->IsActiveSelf()) << "the area waits 0.3 s";
    EXPECT_TRUE(SentOf(EventID::OnClickBoosterSuccess).empty());
    // 0.25 + 0.1 passes the first 0.3 s step but not the second at 0.6 s, so the line bomb has
    // fired and not yet broken.
    Advance(0.1f);
    EXPECT_FALSE(cross->IsActiveSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1.312", "..H..", "3.231"})) << "its row and column broke at once";
    EXPECT_EQ(SentOf(EventID::OnClickBoosterSuccess).size(), 1u);
    EXPECT_EQ(m_Effects.size(), 3u) << "then the line bomb it hit fires";
    EXPECT_TRUE(line->IsActiveSelf());
    Advance(0.3f);
    EXPECT_FALSE(line->IsActiveSelf());
    EXPECT_EQ(SentOf(EventID::OnClickBoosterSuccess).size(), 2u);
    const std::vector<Sent> tasks = SentOf(EventID::OnTaskTrigger);
    ASSERT_EQ(tasks.size(), 2u) << "each booster counts as one use of a bomb";
    EXPECT_EQ(tasks[0].args[1].Get<int>(), 1);

    const std::vector<Sent> reports = SentOf(EventID::OnClearSuccess);
    ASSERT_EQ(reports.size(), 1u) << "one report for the whole chain";
    EXPECT_TRUE(reports[0].args[1].Get<bool>(false)) << "marked as a booster clear";
    const auto blocks = ReportOf(reports[0]);
    ASSERT_TRUE(blocks);
    std::vector<BlockType> types;
    for (const ClearedBlock& block : blocks->blocks) types.push_back(block.type);
    // The cross bomb's row gives 2, 3 and 1, its column 2 and 1. The line bomb's row was already
    // empty by then, so it adds no block.
    EXPECT_EQ(types, (std::vector<BlockType>{BlockType::Block2, BlockType::Block3, BlockType::Block1,
                                             BlockType::Block2, BlockType::Block1}))
        << "the row first, then the column, boosters left out";
    EXPECT_TRUE(m_Ctrl->isGameLocked());
    EXPECT_FALSE(m_Ctrl->isWaitingDestroy());
    EXPECT_EQ(m_Ctrl->currentLimit(), 20) << "a booster clear spends no move";
    Settle();
    for (const std::string& row : Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << "the settle pass refills";
}

TEST_F(BoardBoosterTest, BoostersThatHitEachOtherFireOnceAndAnIcedOneFiresWhenHitAndLosesItsIce) {
    Start({"HV1", "H31", "231"}, {".*.", "...", "..."});
    Press(1, 0);
    Release(1, 0);
    EXPECT_FALSE(m_Ctrl->isWaitingDestroy()) << "an iced booster cannot be touched";
    Press(0, 0);
    Release(0, 0);
    Settle();
    // The top line bomb hits the iced vertical bomb, which takes its column; the second line
    // bomb is hit by neither and stays.
    EXPECT_EQ(SentOf(EventID::OnClickBoosterSuccess).size(), 2u);
    // The cell below this bomb was not cleared, so it did not fall and is still found at (0, 1)
    // after the settle pass.
    EXPECT_EQ(LetterOf(At(0, 1)), 'H');
    EXPECT_EQ(m_Ctrl->GetBlocker(Index(1, 0)), nullptr) << "the iced booster's ice broke";
    EXPECT_EQ(m_Ctrl->gameState().collectedBlockers.at(BlockerType::Ice), 1);
    EXPECT_EQ(SentOf(EventID::OnClearSuccess).size(), 1u);

    // Three line bombs in a row: the first hits the other two, the second (firing first)
    // fires the third, which the first then finds used. Each fires once.
    Unlock();
    // Dropping the first board's events lets the counts below start from zero.
    m_Sent.clear();
    Start({"HHH", "123", "231"});
    Press(0, 0);
    Release(0, 0);
    Settle();
    EXPECT_EQ(SentOf(EventID::OnClickBoosterSuccess).size(), 3u);
    EXPECT_EQ(SentOf(EventID::OnClearSuccess).size(), 1u);
}

TEST_F(BoardBoosterTest, ABoosterLeftByAGroupTakesTheWholeRowOnASevenColumnBoard) {
    Start({"1111134", "2345323", "3451234"});
    // Set so that the kind of the new booster is known: Horizontal leaves an H on the cell where
    // the finger lifts.
    BlockAt(0, 0)->combineType = BlockCombineType::Horizontal;
    Press(0, 0);
    Release(4, 0);
    ASSERT_EQ(LetterOf(At(4, 0)), 'H');
    EXPECT_EQ(m_Effects.back().name, "ChangeElementAppear") << "the new booster appears with its effect";
    Settle();
    Unlock();
    ASSERT_EQ(LetterOf(At(4, 0)), 'H');
    // Measured after the settle pass, because the group had emptied cells 0 to 3. No reach is set
    // in this test: the board gave the booster one of at least 4, enough to get from column 4 to
    // column 0.
    EXPECT_EQ(Area(4, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
