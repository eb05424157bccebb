/*
 * Checks tables that are kept out of the start-up list: they parse, look up and describe
 * themselves like the others. Short texts are parsed for two of them, one is asked without a read,
 * and for four the name in the metadata is checked.
 */
#include "game/tables/TDAchievementTable.h"
#include "game/tables/TDClassicModeLevelTable.h"
#include "game/tables/TDCubeLevelsTable.h"
#include "game/tables/TDCubesTable.h"
#include "game/tables/TDDropCoinStageTable.h"
#include "game/tables/TDNotificatorTable.h"
#include "game/tables/TDPvpConfigTable.h"
#include "game/tables/TDRewardTable.h"
#include "game/tables/TableModule.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

class UnloadedTablesTest : public GameTableTest {};

TEST_F(UnloadedTablesTest, TheyFollowThePatternButStayOutOfTheStartUpRead) {
    // Day is the key here, so the second line for day 1 is refused: two rows remain and 2.5 stays,
    // not 9.
    ASSERT_TRUE(ParseText<TDRewardTable>(
        "Rewards\t\t\nint\tfloat\tint\nDay\tDailyRewardMax\tLevelRedpackInterval\n1\t2.5\t3\n1\t9\t9\n2\t1\t1\n"));
    EXPECT_EQ(TDRewardTable::count(), 2);
    EXPECT_FLOAT_EQ(TDRewardTable::GetData(1)->dailyRewardMax(), 2.5f);
    EXPECT_TRUE(HasError("Invaild,  TDRewardTable Id already exists 1"));
    ASSERT_TRUE(ParseText<TDDropCoinStageTable>("Stages\t\t\nint\tint\tstring\nId\tStage\tValue\n1\t2\t10|20|30\n"));
    // The list cell is handed out as one text and is not split into numbers.
    EXPECT_EQ(TDDropCoinStageTable::GetData(1)->value(), "10|20|30");
    Log().Clear();
    // No read has filled this table in the test, so the look-up ends in null and a warning, as for
    // an unknown key.
    EXPECT_EQ(TDNotificatorTable::GetData(1), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 1 in TDNotificator"));
    EXPECT_EQ(TDCubesTable::metaData().tableName, "Cubes");
    EXPECT_EQ(TDCubeLevelsTable::metaData().tableName, "CubeLevels");
    EXPECT_EQ(TDClassicModeLevelTable::metaData().tableName, "ClassicModeLevel");
    EXPECT_EQ(TDPvpConfigTable::metaData().tableName, "PvpConfig");
    for (const Halvern::TDTableMetaData& table : TableModule::BuildPreloadList()) {
        EXPECT_NE(table.tableName, "Reward");
        EXPECT_NE(table.tableName, "notificator");
    }
    TDAchievement stub;
    // No result is compared in this step; it shows that an achievement row can be reset and passed
    // to CompleteRowAdd without a read of its table.
    stub.Reset();
    TDAchievementTable::CompleteRowAdd(stub);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
