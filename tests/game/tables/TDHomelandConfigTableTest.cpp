/*
 * Checks how building rows pick a number for a level from their list cells, and how such cells
 * read when they are empty or hold letters. SetUp reads the table for each test and then clears
 * the log, so the errors looked for come from the getters.
 */
#include "game/tables/TDHomelandConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Fenmark::Game::Testing {
namespace {

class TDHomelandConfigTableTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        ASSERT_TRUE(Load<TDHomelandConfigTable>());
        Log().Clear();
    }
};

TEST_F(TDHomelandConfigTableTest, LevelGettersCountFromOneOrFromZeroAndReuseTheLastEntry) {
    const TDHomelandConfig& hall = *TDHomelandConfigTable::GetData(1);  // 10|20|30 in ProduceSpeed and UpdateCount
    struct Case {
        int level;
        int speed;
        int upgradeCost;
    };
    // ProduceSpeed takes entry level - 1, while the upgrade cost takes entry level: level 1 gives
    // speed 10 and cost 20. Past the end both reuse the last entry, 30. Level 0 lies before the
    // first speed but is the first upgrade.
    const Case cases[] = {{1, 10, 20}, {2, 20, 30}, {3, 30, 30}, {7, 30, 30}, {0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(hall.GetProduceSpeed(c.level), c.speed);
        EXPECT_EQ(hall.GetNextLevelNeedCount(c.level), c.upgradeCost);
    }
    EXPECT_TRUE(HasError("HomelandConfig row 1: no ProduceSpeed for building level 0; 0 is used"));
    EXPECT_EQ(hall.GetNextLevelNeedTime(1), 120);
    EXPECT_EQ(hall.GetNextLevelNeedTime(-1), 0);
    EXPECT_TRUE(HasError("HomelandConfig row 1: no UpdateTime for the upgrade from level -1; 0 is used"));
}

TEST_F(TDHomelandConfigTableTest, EmptyCellsReadOneZeroAndLettersReadZeroInPlace) {
    const TDHomelandConfig& hall = *TDHomelandConfigTable::GetData(1);
    EXPECT_EQ(hall.lstProduceStorge(), (std::vector<int>{0}));
    // The list holds a single zero, which level 4 reuses as the last entry.
    EXPECT_EQ(hall.GetProduceStorge(4), 0);
    // The entry that is no number becomes 0 and keeps its place; leaving it out would move 7 down
    // to the level before.
    EXPECT_EQ(hall.lstStorage(), (std::vector<int>{5, 0, 7}));
    EXPECT_FLOAT_EQ(hall.scale(), 0.8f);
    EXPECT_EQ(hall.type(), "main_build");
    EXPECT_EQ(TDHomelandConfigTable::GetData(2)->GetStorage(2), 0);
    EXPECT_EQ(TDHomelandConfigTable::GetData(2)->GetProduceStorge(2), 800);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
