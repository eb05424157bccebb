#include "game/ui/StarBoxProgress.h"

#include "framework/data/TableReadThreadWork.h"
#include "game/tables/TDStarBoxConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Fenmark::Game {
namespace {

// Star boxes read from a table the test writes: ids 1, 2, then a gap (no 3), 4 and 5.
class StarBoxProgressTest : public Halvern::TableTesting::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        std::string text = "Star boxes\t\t\t\t\t\nint\tint\tstring\tstring\tstring\tstring\nID\tCount\tName\tReward\tDesc\tIcon\n";
        const int rows[][2] = {{1, 3}, {2, 9}, {4, 18}, {5, 30}};
        for (const auto& row : rows) {
            text += std::to_string(row[0]) + "\t" + std::to_string(row[1]) + "\tBox\t103=100\tDesc\tmenu_starbox\n";
        }
        WriteTable("StarBoxConfig", text);
        const auto& meta = TDStarBoxConfigTable::metaData();
        ASSERT_TRUE(Halvern::TableReadThreadWork::ReadSync(meta.onParse, meta.tableName));
    }
};

TEST_F(StarBoxProgressTest, TheStepComesFromTheRowBeforeEvenAcrossAGapInTheIds) {
    struct Case {
        int boxId, stars;
        bool hasBox;
        int remaining, step, value;
        bool ready;
    };
    const Case cases[] = {
        {1, 0, true, 3, 3, 0, false},     // the first box: its own count is the step
        {1, 5, true, -2, 3, 3, true},     // more stars than needed: full bar, ready
        {2, 5, true, 4, 6, 2, false},     // 9 - 3
        {4, 12, true, 6, 9, 3, false},    // the row before id 4 is id 2 (18 - 9), not a missing id 3
        {5, 30, true, 0, 12, 12, true},   // exactly enough
        {3, 10, false, 0, 0, 0, false},   // no such box: the button hides
        {6, 40, false, 0, 0, 0, false},   // past the last box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxId * 100 + c.stars);
        const StarBoxProgress progress = StarBoxProgress::Compute(c.boxId, c.stars);
        EXPECT_EQ(progress.hasBox, c.hasBox);
        EXPECT_EQ(progress.remaining, c.remaining);
        EXPECT_EQ(progress.step, c.step);
        EXPECT_EQ(progress.value, c.value);
        EXPECT_EQ(progress.IsReady(), c.ready);
    }
}

}  // namespace
}  // namespace Fenmark::Game
