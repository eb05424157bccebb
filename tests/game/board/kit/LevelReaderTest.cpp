/*
 * Feeds LevelReader::Parse level files written as JSON text and checks the Level it fills or the
 * error it gives. LevelText builds a complete file around three replaceable parts, the size, the
 * cell records and the palette, so a case built on it differs from a readable file just in the
 * parts it replaces. One test reads a good file back field by field; the other runs a table of bad
 * ones and looks for a telling part of each error.
 */
#include "game/board/kit/LevelReader.h"

#include <gtest/gtest.h>

#include <string>

namespace Tessan::Core {
namespace {

using namespace Tessan::Game::Common;

// A level file of two by two cells; the pieces in braces are replaced per case.
std::string LevelText(const std::string& size, const std::string& tiles, const std::string& colors) {
    // The goals give the block type once as text and once as the number 9; the reader must take
    // both as collectables for the amounts to add up to 3 + 2 = 5.
    return R"({ "$type": "Tessan.Game.Common.Level", "id": 7, )" + size + R"(, "tiles": [ )" + tiles +
           R"( ], "limitType": "Moves", "limit": 25, "availableColors": [ )" + colors +
           R"( ], "goals": [ { "$type": "Tessan.Game.Common.CollectBlockGoal", "blockType": "Collectable", "amount": 3 },
             { "$type": "Tessan.Game.Common.CollectBlockGoal", "blockType": 9, "amount": 2 } ],
             "collectableChance": 40, "availableBoosters": [ { "Key": "Dynamite", "Value": true } ] })";
}
const std::string kBlock = R"({ "$type": "Tessan.Game.Common.BlockTile", "type": "Block2", "blockerType": "Ice" })";
const std::string kRandom = R"({ "$type": "Tessan.Game.Common.BlockTile", "type": "RandomBlock" })";
const std::string kHole = R"({ "$type": "Tessan.Game.Common.BlockTile", "type": 6 })";
const std::string kBooster = R"({ "$type": "Tessan.Game.Common.BoosterTile", "type": "ColorBomb" })";
const std::string kSquare = R"("width": 2, "height": 2)";
// One colour by name and one by number: numbers start at 0, so 4 reads back as ColorBlock5.
const std::string kColors = R"("ColorBlock1", 4)";

TEST(LevelReaderTest, ReadsEveryRecordByNameOrNumber) {
    Level level;
    std::string error;
    ASSERT_TRUE(LevelReader::Parse(LevelText(kSquare, kBlock + "," + kRandom + "," + kHole + "," + kBooster, kColors),
                                   level, error))
        << error;
    EXPECT_EQ(level.id, 7);
    // Asserted before the lines below, which index tiles up to 3.
    ASSERT_EQ(level.CellCount(), 4);
    const auto& first = std::get<BlockTile>(level.tiles[0]);
    EXPECT_EQ(first.type, BlockType::Block2);
    EXPECT_EQ(first.blockerType, BlockerType::Ice);
    EXPECT_EQ(std::get<BlockTile>(level.tiles[2]).type, BlockType::Empty);
    EXPECT_EQ(std::get<BoosterTile>(level.tiles[3]).type, BoosterType::ColorBomb);
    EXPECT_EQ(level.availableColors, (std::vector<ColorBlockType>{ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock5}));
    EXPECT_EQ(level.NeededCollectables(), 5) << "the collect-block goals for collectables add up";
    EXPECT_EQ(level.collectableChance, 40);
    EXPECT_TRUE(level.availableBoosters.at(BoosterType::Dynamite));
}

TEST(LevelReaderTest, ABrokenOrUnplayableFileIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // part of the error
    };
    const std::string four = kBlock + "," + kBlock + "," + kBlock + "," + kBlock;
    // Several sizes agree with their cell lists, so the size rule itself has to refuse them: -2 by
    // -2 gives 4 for four cells, and 0 by 2 gives 0 for an empty list. The four Block2 cells need
    // no palette themselves, which leaves the refill as the reason in that row.
    const Case cases[] = {
        {"three cells for four", LevelText(kSquare, kBlock + "," + kBlock + "," + kBlock, kColors), "3 cells listed"},
        {"five cells for four", LevelText(kSquare, four + "," + kBlock, kColors), "5 cells listed"},
        {"no columns", LevelText(R"("width": 0, "height": 2)", "", kColors), "at least one column"},
        {"no rows", LevelText(R"("width": 3, "height": 0)", "", kColors), "at least one column and one row"},
        {"a negative side", LevelText(R"("width": -2, "height": -2)", four, kColors), "at least one column"},
        {"a side too large", LevelText(R"("width": 100000, "height": 100000)", four, kColors), "larger than"},
        {"a random block without a palette", LevelText(kSquare, kHole + "," + kRandom + "," + kHole + "," + kHole, ""),
         "tiles[1] is a random block"},
        {"a refill without a palette", LevelText(kSquare, four, ""), "the refill draws from it"},
        {"an unknown colour", LevelText(kSquare, four, R"("ColorBlock9")"), "\"ColorBlock9\" is not a ColorBlockType"},
        {"an unknown record", LevelText(kSquare, R"({ "$type": "Tessan.Game.Common.Wall" })", kColors),
         "is not a cell record"},
        {"a fraction", LevelText(R"("width": 1.5, "height": 2)", four, kColors), "not a whole number"},
        {"not JSON", "{ \"width\": ", "not JSON"},
        {"not an object", "[1, 2]", "a level file is an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Level and error per case keep an earlier message from satisfying the search
        // below.
        Level level;
        std::string error;
        EXPECT_FALSE(LevelReader::Parse(c.text, level, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }

    // Holes only need no palette: nothing is ever drawn.
    Level level;
    std::string error;
    EXPECT_TRUE(LevelReader::Parse(LevelText(kSquare, kHole + "," + kHole + "," + kHole + "," + kHole, ""), level, error))
        << error;
}

}  // namespace
}  // namespace Tessan::Core
