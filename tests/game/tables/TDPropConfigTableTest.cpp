/*
 * Checks reading and look-up on the item table: columns matched by name, repeated keys, rows
 * replaced by a new read, and rows that callers still hold. Some tests load the fixture file,
 * others parse a short text built from kHeader. Both ways fill the same static table, so each test
 * reads its own data before it asks for rows.
 */
#include "game/tables/TDPropConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// A table text opens with three lines: a title, the column types and the column names. Rows start
// on the fourth, with their cells split by tabs.
constexpr std::string_view kHeader =
    "Items\t\t\n"
    "int\tstring\tstring\n"
    "Id\tName\tType\n";

class TDPropConfigTableTest : public GameTableTest {};

TEST_F(TDPropConfigTableTest, TheFixtureReadsByColumnNameWithTheFirstRowOfAKeyKept) {
    ASSERT_TRUE(Load<TDPropConfigTable>());
    // The file orders its columns its own way, adds "Comment", lacks "IsLimit", repeats 101
    // and ends with a line that has no line feed.
    std::vector<int> ids;
    // dataList holds the rows in file order and without the repeated 101, so its size agrees with
    // count().
    for (const TDPropConfig& row : TDPropConfigTable::dataList()) ids.push_back(row.id());
    EXPECT_EQ(ids, (std::vector<int>{101, 103, 104, 105, 106, 124, 126, 200}));
    EXPECT_EQ(TDPropConfigTable::count(), 8);
    EXPECT_TRUE(HasError("Invaild,  TDPropConfigTable Id already exists 101"));
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "Parse Success TDPropConfig"));
    const TDPropConfig* coin = TDPropConfigTable::GetData(103);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(coin->subType(), "Coin");
    EXPECT_EQ(coin->rewardIcon(), "rw_coin");
    // The file has no IsLimit column, and the field then answers false.
    EXPECT_FALSE(coin->isLimit());
    EXPECT_EQ(TDPropConfigTable::GetData(101)->name(), "Exp");
    EXPECT_EQ(TDPropConfigTable::Find(300), nullptr);  // the unfinished last line
    // A column the file lacks gives a null text; an empty cell an empty one that is there.
    EXPECT_EQ(TDPropConfigTable::GetData(101)->subType().data() == nullptr, false);
    EXPECT_TRUE(TDPropConfigTable::GetData(101)->subType().empty());
}

TEST_F(TDPropConfigTableTest, MissingKeysWarnAndGiveNothing) {
    ASSERT_TRUE(Load<TDPropConfigTable>());
    Log().Clear();
    EXPECT_EQ(TDPropConfigTable::GetData(999), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 999 in TDPropConfig"));
}

TEST_F(TDPropConfigTableTest, TheItemKindComesFromTheExactMemberName) {
    ASSERT_TRUE(Load<TDPropConfigTable>());
    struct Case {
        int id;
        Enum_RewardType kind;
        bool warns;
    };
    const Case cases[] = {
        {101, Enum_RewardType::Exp, false},
        {103, Enum_RewardType::Currency, false},
        {105, Enum_RewardType::Material, false},
        {124, Enum_RewardType::Prop, false},
        {200, Enum_RewardType::Prop, true},  // "Gift" names no kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each case because each one counts its own warnings: "Gift" gives one, along
        // with the fallback Prop.
        Log().Clear();
        EXPECT_EQ(TDPropConfigTable::GetData(c.id)->GetPropType(), c.kind);
        EXPECT_EQ(Log().Count(LogKind::kWarning), c.warns ? 1 : 0);
    }
}

TEST_F(TDPropConfigTableTest, EachParseReplacesTheRowsAndAnEmptyFileGivesAnEmptyTable) {
    ASSERT_TRUE(ParseText<TDPropConfigTable>(std::string(kHeader) + "1\tA\tProp\n2\tB\tProp\n"));
    ASSERT_TRUE(ParseText<TDPropConfigTable>(std::string(kHeader) + "3\tC\tProp\n"));
    // Rows do not add up over reads: 1 and 2 are gone after the second text, which leaves row 3
    // alone.
    EXPECT_EQ(TDPropConfigTable::count(), 1);
    EXPECT_EQ(TDPropConfigTable::Find(1), nullptr);
    Log().Clear();
    // Header lines without rows are a successful read, so an empty table is not a sign of failure.
    ASSERT_TRUE(ParseText<TDPropConfigTable>(kHeader));
    EXPECT_EQ(TDPropConfigTable::count(), 0);
    EXPECT_TRUE(TDPropConfigTable::dataList().empty());
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "Parse Success TDPropConfig"));
}

TEST_F(TDPropConfigTableTest, RowsHandedOutStayValidAfterTheTableIsReadAgain) {
    ASSERT_TRUE(ParseText<TDPropConfigTable>(std::string(kHeader) + "103\tCoin of the first read\tCurrency\n"));
    // The row and the list are taken before the further reads. A read therefore has to put its
    // rows in new storage and leave the old list, with its texts, in place.
    const TDPropConfig* held = TDPropConfigTable::GetData(103);
    const TDPropConfigTable::RowList* heldList = &TDPropConfigTable::dataList();
    ASSERT_NE(held, nullptr);
    // Three reads, each followed by two frames, show that the held row outlasts more than one
    // replacement and the passing of frames as well.
    for (int read = 0; read < 3; ++read) {
        ASSERT_TRUE(ParseText<TDPropConfigTable>(std::string(kHeader) + "103\tCoin of a later read\tCurrency\n"));
        StepFrames(2);
    }
    // The held row is no longer the table's, but it reads as it did (the sanitizer checks
    // the memory behind it).
    EXPECT_NE(TDPropConfigTable::GetData(103), held);
    EXPECT_EQ(held->name(), "Coin of the first read");
    EXPECT_EQ(held->GetPropType(), Enum_RewardType::Currency);
    EXPECT_EQ(heldList->front().name(), "Coin of the first read");
    EXPECT_EQ(TDPropConfigTable::GetData(103)->name(), "Coin of a later read");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
