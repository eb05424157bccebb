/*
 * Loads a constants table and queries it through enum members, whose names are matched with the
 * Key column. InitArrays binds the enum to slots numbered by member value, and a later load
 * refills the slots without another InitArrays call. A member without a row gives the caller's
 * default, and a row without a member can still be reached through Find.
 */
#include "framework/data/TDConstTable.h"

#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

// The values differ from the row order used in SetUp: SOUND_DEFAULT_BUTTON is 0 but its row comes
// third. A lookup by row position would therefore return another constant's value.
enum class FxConstType { SOUND_DEFAULT_BUTTON = 0, SOUND_MAINBGM = 1, GAME_TIP_COST = 2, NOT_IN_TABLE = 3 };
ENGINE_ENUM_NAMES(FxConstType, SOUND_DEFAULT_BUTTON, SOUND_MAINBGM, GAME_TIP_COST, NOT_IN_TABLE)

constexpr std::string_view kHeader =
    "Constants\t\t\n"
    "int\tstring\tstring\n"
    "Id\tKey\tValue\n";

class TDConstTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Load("1\tSOUND_MAINBGM\t7\n"
             "2\tGAME_TIP_COST\tabc\n"
             "3\tSOUND_DEFAULT_BUTTON\tbtn_click\n"
             "4\tUNUSED_KEY\t2.5\n");
        TDConstTable::InitArrays<FxConstType>();
        // Messages from loading and binding are dropped, so the counts below cover just the
        // queries.
        Log().Clear();
    }
    static void Load(std::string_view body) {
        const TableBytes bytes = Bytes(std::string(kHeader) + std::string(body));
        ASSERT_TRUE(TDConstTable::Parse(&bytes));
    }
};

TEST_F(TDConstTableTest, QueriesByMemberGiveTheRowsValuesOrTheDefaults) {
    struct Case {
        FxConstType member;
        int intVal;
        float floatVal;
        const char* stringVal;
    };
    const Case cases[] = {
        {FxConstType::SOUND_MAINBGM, 7, 7.f, "7"},
        {FxConstType::GAME_TIP_COST, 0, 0.f, "abc"},  // not a number: 0, not the default
        {FxConstType::SOUND_DEFAULT_BUTTON, 0, 0.f, "btn_click"},
        {FxConstType::NOT_IN_TABLE, -1, -1.f, "default"},  // no row: the defaults, no message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.member));
        EXPECT_EQ(TDConstTable::QueryInt(c.member, -1), c.intVal);
        EXPECT_FLOAT_EQ(TDConstTable::QueryFloat(c.member, -1.f), c.floatVal);
        EXPECT_EQ(TDConstTable::QueryString(c.member, "default"), c.stringVal);
    }
    EXPECT_EQ(Log().Count(LogKind::kWarning) + Log().Count(LogKind::kError), 0);
    // UNUSED_KEY counts as a row although no enum member has its name.
    EXPECT_EQ(TDConstTable::count(), 4);
    EXPECT_FLOAT_EQ(TDConstTable::Find("UNUSED_KEY")->FloatVal(), 2.5f);
}

TEST_F(TDConstTableTest, AnIndexOutsideTheSlotsIsAnError) {
    // Four members give slots 0 to 3, so 4 is the first index past the end.
    EXPECT_EQ(TDConstTable::GetData(4), nullptr);
    EXPECT_EQ(TDConstTable::GetData(-1), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Can't find key 4 in TDConst"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Can't find key -1 in TDConst"));
    EXPECT_EQ(TDConstTable::QueryInt(static_cast<FxConstType>(9), 5), 5);
}

TEST_F(TDConstTableTest, SlotsFollowAReloadedTable) {
    Load("1\tSOUND_MAINBGM\t9\n"
         "2\tNOT_IN_TABLE\t3\n");
    // The second table changes 7 to 9, gives NOT_IN_TABLE a row and takes away the one for
    // SOUND_DEFAULT_BUTTON, which must not go on returning btn_click.
    EXPECT_EQ(TDConstTable::QueryInt(FxConstType::SOUND_MAINBGM, -1), 9);
    EXPECT_EQ(TDConstTable::QueryInt(FxConstType::NOT_IN_TABLE, -1), 3);
    EXPECT_EQ(TDConstTable::QueryString(FxConstType::SOUND_DEFAULT_BUTTON, "none"), "none");
}

TEST_F(TDConstTableTest, ARepeatedKeyKeepsTheFirstRow) {
    // Load still succeeds with the repeated key: the second row is reported and dropped, so 7
    // stays.
    Load("1\tSOUND_MAINBGM\t7\n"
         "2\tSOUND_MAINBGM\t8\n");
    EXPECT_EQ(TDConstTable::QueryInt(FxConstType::SOUND_MAINBGM, -1), 7);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Invaild,  TDConstTable Id already exists SOUND_MAINBGM"));
}

}  // namespace
}  // namespace Halvern::TableTesting
