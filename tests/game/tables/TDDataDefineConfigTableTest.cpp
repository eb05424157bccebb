/*
 * Checks the settings table, whose rows are found by a text key instead of a number. The table is
 * loaded before each test; the tests then read settings as a row, a float or a whole count, and
 * look at the log when a key is missing or repeated.
 */
#include "game/tables/TDDataDefineConfigTable.h"

#include "engine/base/Format.h"
#include "game/core/Define.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

class TDDataDefineConfigTableTest : public GameTableTest {
protected:
    // The log is not cleared after loading, because the first test looks for the duplicate key
    // error that reading the fixture reports.
    void SetUp() override {
        GameTableTest::SetUp();
        ASSERT_TRUE(Load<TDDataDefineConfigTable>());
    }
};

TEST_F(TDDataDefineConfigTableTest, SettingsAreFoundByTheirExactTextKey) {
    // Format puts 2 into the key pattern to form the key of one star level.
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetData(Engine::Format(Define::DataDefineName::STAR_HP, 2))->dataValue(), 0.5f);
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetValue("Star_HP_1"), 0.1f);  // the first of two rows
    EXPECT_TRUE(HasError("Invaild,  TDDataDefineConfigTable Id already exists Star_HP_1"));
    // The fraction is cut off, not rounded: 3.7 gives 3, not 4.
    EXPECT_EQ(TDDataDefineConfigTable::GetCount(Define::DataDefineName::STONE_FREE_COUNT), 3);  // 3.7 as a count
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetValue(Define::DataDefineName::STONE_FREE_TIME), 0.f);  // an empty cell
    Log().Clear();
    EXPECT_EQ(TDDataDefineConfigTable::GetData("star_hp_1"), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key star_hp_1 in TDDataDefineConfig"));
}

TEST_F(TDDataDefineConfigTableTest, AKeyWithoutARowReadsZeroWithAnErrorNamingIt) {
    Log().Clear();
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetValue(Define::DataDefineName::MAX_TICKET_COUNT), 0.f);
    EXPECT_EQ(TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_ORIGIN_MAX_ORE), 0);
    // The error names the text key itself, which differs from the name of the constant.
    EXPECT_TRUE(HasError("DataDefineConfig has no row PVP_Max_Ticket_Count; its readers get 0"));
    EXPECT_TRUE(HasError("DataDefineConfig has no row Homeland_Origin_Max_Ore; its readers get 0"));
    // Before any read the table is empty: the same neutral answer, never a fault.
    ASSERT_TRUE(ParseText<TDDataDefineConfigTable>("Tuning numbers\t\nstring\tfloat\nID\tDataValue\n"));
    EXPECT_FLOAT_EQ(TDDataDefineConfigTable::GetValue("Star_HP_3"), 0.f);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
