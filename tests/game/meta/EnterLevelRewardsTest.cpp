/*
 * Feeds parsed level rows, the current level and a star count to RewardsToShow and compares the
 * reward cells it returns, order included, with fixed lists. The rows come from a real parse of
 * the level table in the fixtures folder beside this source, done afresh before each test. Chapter
 * levels live in static state, so they are forgotten both before and after a test.
 */
#include "game/meta/EnterLevelPanel.h"

#include "framework/data/TableReadThreadWork.h"
#include "game/tables/TDLevelConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Cell = EnterLevelPanel::RewardCell;

// The meta screens' level table: level 1 holds six once-rewards and three random ones,
// level 2 four repeat rewards, level 3 one repeat reward and three random ones.
class EnterLevelRewardsTest : public Halvern::TableTesting::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        TDLevelConfigTable::ForgetChapterLevels();
        // The read is synchronous, so the rows are there when the test body runs; a fatal failure
        // here keeps gtest from running the body at all.
        ASSERT_TRUE(Halvern::TableReadThreadWork::ReadSync(TDLevelConfigTable::metaData().onParse,
                                                           TDLevelConfigTable::kTableName));
    }
    void TearDown() override {
        TDLevelConfigTable::ForgetChapterLevels();
        TableTest::TearDown();
    }
    std::string TableFolder() const override {
        return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
    }
};

TEST_F(EnterLevelRewardsTest, TheRewardsStillToEarnFollowProgressAndStars) {
    struct Case {
        const char* name;
        int level;
        int currentLevel;
        int stars;
        std::vector<Cell> cells;
    };
    // Level 1's six once-rewards come in pairs: 103 and 104 for once-reward 1, 105 and 106 for 2,
    // 124 and 126 for 3. The newest level lists them in that order and cuts the sixth, 126, while
    // two stars leave just the last pair. The limit of three cells holds back random rewards, not
    // repeat ones: level 2 keeps all four of its repeat rewards.
    const Case cases[] = {
        {"the newest level shows its once-rewards, five at most", 1, 1, 0,
         {{103, 100, false}, {104, 2, false}, {105, 1, false}, {106, 3, false}, {124, 1, false}}},
        {"the newest level never shows repeat rewards, even with stars", 1, 1, 3,
         {{103, 100, false}, {104, 2, false}, {105, 1, false}, {106, 3, false}, {124, 1, false}}},
        {"a passed level with no star: once-rewards 2 and 3", 1, 4, 0,
         {{105, 1, false}, {106, 3, false}, {124, 1, false}, {126, 2, false}}},
        {"one star: once-rewards 2 and 3", 1, 4, 1, {{105, 1, false}, {106, 3, false}, {124, 1, false}, {126, 2, false}}},
        {"two stars: once-reward 3", 1, 4, 2, {{124, 1, false}, {126, 2, false}}},
        {"three stars: repeat, then random up to three cells", 1, 4, 3, {{101, 10, false}, {103, 20, false}, {106, 2, true}}},
        {"three stars with four repeat rewards: no random one", 2, 4, 3,
         {{101, 10, false}, {103, 20, false}, {104, 1, false}, {105, 1, false}}},
        {"three stars with one repeat reward: two random ones", 3, 4, 3, {{103, 30, false}, {106, 2, true}, {124, 1, true}}},
        {"an empty once-reward 2 leaves once-reward 3", 3, 4, 1, {{106, 4, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDLevelConfig* row = TDLevelConfigTable::GetData(c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(EnterLevelPanel::RewardsToShow(*row, c.currentLevel, c.stars), c.cells);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
