/*
 * Starts levels from text files and from code, then checks the board they leave. A good level must
 * give its tiles, covers, limit and cell positions and send one start event. A broken one must be
 * refused with a logged error, and must also clear away the level that was running before it. That
 * is why the good level is started again ahead of each broken file.
 */
#include "tests/game/board/BoardFixture.h"

namespace Fenmark::Game::BoardTesting {
namespace {

using BoardLevelTest = BoardTest;

// Six tiles for a board of 3 by 2, listed row by row from the top. Index 2 is the iced dynamite;
// index 3 opens the second row and is the random block.
constexpr const char* kGoodLevel = R"({ "width": 3, "height": 2, "limit": 12,
  "availableColors": [ "ColorBlock1", "ColorBlock2" ],
  "tiles": [ { "$type": "Tessan.Game.Common.BlockTile", "type": "Block1" },
             { "$type": "Tessan.Game.Common.BlockTile", "type": "Stone" },
             { "$type": "Tessan.Game.Common.BoosterTile", "type": "Dynamite", "blockerType": "Ice" },
             { "$type": "Tessan.Game.Common.BlockTile", "type": "RandomBlock" },
             { "$type": "Tessan.Game.Common.BlockTile", "type": "Empty" },
             { "$type": "Tessan.Game.Common.BlockTile", "type": "Ball" } ] })";

TEST_F(BoardLevelTest, ALevelFileBuildsItsGridCoversAndMoves) {
    Write("Levels/9001.txt", kGoodLevel);
    ASSERT_TRUE(m_Ctrl->StartLevelFromFile("Levels/9001")) << DescribeLog();
    const std::vector<std::string> rows = Rows();
    // The rows are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "1SD");
    EXPECT_TRUE(rows[1][0] == '1' || rows[1][0] == '2') << "a random cell takes a palette colour";
    EXPECT_EQ(rows[1].substr(1), "_o");
    EXPECT_NE(m_Ctrl->GetBlocker(2), nullptr);
    EXPECT_EQ(m_Ctrl->GetBlocker(0), nullptr);
    EXPECT_EQ(m_Ctrl->currentLimit(), 12);
    EXPECT_TRUE(m_Ctrl->isGameStarted());
    EXPECT_EQ(SentOf(EventID::OnStartLevel).size(), 1u);
    // The cells sit centred on the board's anchor, a cell and the board's spacing apart.
    const float step = Scene().CellPosition(1).x - Scene().CellPosition(0).x;
    EXPECT_NEAR(step, SceneGameCtrller::kCellSize + 0.05f, 1e-4f);
    // With three columns, cells 0 and 2 mirror each other around x = 0, so their sum is zero.
    EXPECT_NEAR(Scene().CellPosition(0).x + Scene().CellPosition(2).x, 0.f, 1e-4f);
}

TEST_F(BoardLevelTest, ABrokenLevelIsRefusedWithALoggedErrorAndLeavesNoBoardBehind) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file at all
        const char* logged;
    };
    // The files are otherwise consistent, so the intended check is the one that fires. A width of
    // 0 times a height of 3 gives no cells, which agrees with the empty list and leaves only the
    // column check to object.
    const Case cases[] = {
        {"a missing file", nullptr, "not found"},
        {"a wrong cell count", R"({ "width": 3, "height": 3, "availableColors": [0],
            "tiles": [ { "$type": "Tessan.Game.Common.BlockTile", "type": "Block1" } ] })", "1 cells listed"},
        {"a zero width", R"({ "width": 0, "height": 3, "availableColors": [0], "tiles": [] })", "at least one column"},
        {"an empty palette", R"({ "width": 1, "height": 1, "availableColors": [],
            "tiles": [ { "$type": "Tessan.Game.Common.BlockTile", "type": "RandomBlock" } ] })", "random block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Levels/9001.txt", kGoodLevel);
        ASSERT_TRUE(m_Ctrl->StartLevelFromFile("Levels/9001"));
        // The position in the array names the files bad_0 to bad_3; bad_0 is never written.
        const std::string path = std::string("Levels/bad_") + std::to_string(&c - cases);
        if (c.file) Write(path + ".txt", c.file);
        EXPECT_FALSE(m_Ctrl->StartLevelFromFile(path));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged)) << DescribeLog();
        EXPECT_FALSE(m_Ctrl->isGameStarted());
        EXPECT_TRUE(Rows().empty()) << "the earlier level's tiles went back to their pools";
        // Six seconds are more than the five after which an idle board would search for a group.
        Advance(6.f);  // no hint, no reshuffle on an empty board
        EXPECT_EQ(m_Ctrl->busyCount(), 0);
    }

    // A level built in code is held to the same check.
    Level level = MakeLevel({"12", "34"});
    // Width and height stay at 2, so four cells are due and three are listed.
    level.tiles.pop_back();
    EXPECT_FALSE(m_Ctrl->StartLevelWith(level));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "3 cells listed"));
}

}  // namespace
}  // namespace Fenmark::Game::BoardTesting
