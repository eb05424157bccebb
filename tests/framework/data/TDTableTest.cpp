/*
 * Defines a small row class and its table to test how TDTable parses, stores and replaces rows.
 * Parse reads cells by the column order of the row class, adds each row under its key and then
 * lets the row build its derived data. The rows are shared by the whole process, so the fixture
 * clears them before each test. A good parse replaces the table, while a failed one may fill an
 * empty table but leaves existing rows alone.
 */
#include "framework/data/TDTable.h"

#include "framework/core/Helper.h"

#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

// A row with derived data: its list cell is split once the row is added.
class TDFxSkill : public TDRow<TDFxSkill> {
public:
    // The order here is the column order expected in the file, and each member's type decides how
    // its cell is converted. Moving an entry means moving the column too.
    static constexpr auto Columns() {
        return std::tuple{TableColumn{"Key", &TDFxSkill::m_Key}, TableColumn{"Targets", &TDFxSkill::m_Targets},
                          TableColumn{"Power", &TDFxSkill::m_Power}, TableColumn{"Melee", &TDFxSkill::m_IsMelee},
                          TableColumn{"Offset", &TDFxSkill::m_Offset}};
    }
    [[nodiscard]] const std::string& key() const { return m_Key; }
    [[nodiscard]] float power() const { return m_Power; }
    [[nodiscard]] bool isMelee() const { return m_IsMelee; }
    [[nodiscard]] Engine::Vector3 offset() const { return m_Offset; }
    [[nodiscard]] const std::vector<int>& targets() const { return m_TargetList; }
    // Needs m_Targets to be filled already, so it has to run after the cells are read. 1|2|3
    // becomes three numbers, and an empty cell gives an empty list.
    void Reset() { m_TargetList = Helper::String2ListInt(m_Targets, "|"); }

private:
    std::string m_Key;
    std::string m_Targets;
    float m_Power = 0.f;
    bool m_IsMelee = false;
    Engine::Vector3 m_Offset;
    std::vector<int> m_TargetList;  // derived from m_Targets
};

class TDFxSkillTable : public TDTable<TDFxSkillTable, TDFxSkill, std::string> {
public:
    static constexpr std::string_view kTableName = "fx_skill";
    static constexpr bool kHasDerivedData = true;
    // Returns a reference into the row, so the result is valid as long as the row is.
    static const std::string& KeyOf(const TDFxSkill& row) { return row.key(); }
    static void OnTableReplaced() { ++s_ReplacedCount; }
    // Not reset between tests, so a test has to compare it with a value taken earlier.
    static inline int s_ReplacedCount = 0;
};

constexpr std::string_view kHeader =
    "Skills\t\t\t\t\n"
    "string\tstring\tfloat\tbool\tstring\n"
    "Key\tTargets\tPower\tMelee\tOffset\n";

class TDTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The test of a faulty row begins with an empty table and would take the other path if
        // rows were left over.
        ClearTable<TDFxSkillTable>();
        Log().Clear();
    }
    bool Parse(std::string_view body) {
        const TableBytes bytes = Bytes(std::string(kHeader) + std::string(body));
        return TDFxSkillTable::Parse(&bytes);
    }
};

TEST_F(TDTableTest, RowsReadTheirTypedFieldsAndBuildDerivedDataOnceAdded) {
    ASSERT_TRUE(Parse("slash\t1|2|3\t1.5\t1\t0,1,2\n"
                      "fire\t\t-2\tfalse\t1\n"
                      "slash\t9\t9\t0\t\n"));
    // The third row repeats slash, so it is reported and dropped. The parse still succeeds and the
    // values of the first slash row, such as 1.5, remain.
    EXPECT_EQ(TDFxSkillTable::count(), 2);
    ASSERT_EQ(TDFxSkillTable::dataList().size(), 2u);
    EXPECT_EQ(TDFxSkillTable::dataList()[1].key(), "fire");
    const TDFxSkill* slash = TDFxSkillTable::GetData("slash");
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->power(), 1.5f);
    EXPECT_TRUE(slash->isMelee());
    EXPECT_EQ(slash->offset(), Engine::Vector3(0.f, 1.f, 2.f));
    EXPECT_EQ(slash->targets(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TDFxSkillTable::GetData("fire")->targets().empty());
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Invaild,  TDFxSkillTable Id already exists slash"));
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "Parse Success TDFxSkill"));
}

TEST_F(TDTableTest, LookUpsOfAbsentKeysWarnEachTime) {
    ASSERT_TRUE(Parse("slash\t1\t1\t1\t\n"));
    EXPECT_EQ(TDFxSkillTable::GetData("ice"), nullptr);
    EXPECT_EQ(TDFxSkillTable::GetData("ice"), nullptr);
    // Find is the quiet lookup, which is why three misses give two warnings.
    EXPECT_EQ(TDFxSkillTable::Find("ice"), nullptr);
    int warnings = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        if (line.kind == LogKind::kWarning && line.text.find("Can't find key ice in TDFxSkill") != std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 2);
}

TEST_F(TDTableTest, EachParseReplacesTheWholeTable) {
    struct Case {
        const char* name;
        std::string body;
        bool isOk;
        int rows;
    };
    // The cases run in order without clearing, so each row count also shows that the rows of the
    // case before are gone. In the last one d ends with a line feed and is read, while e does not
    // and is skipped without failing the parse.
    const Case cases[] = {
        {"two rows", "a\t\t1\t0\t\nb\t\t2\t0\t\n", true, 2},
        {"another file's rows only", "c\t\t3\t0\t\n", true, 1},
        {"header only", "", true, 0},
        {"last line without LF is not read", "d\t\t4\t0\t\ne\t\t5\t0\t", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.body), c.isOk);
        EXPECT_EQ(TDFxSkillTable::count(), c.rows);
    }
    EXPECT_EQ(TDFxSkillTable::Find("a"), nullptr);
    EXPECT_NE(TDFxSkillTable::Find("d"), nullptr);
}

TEST_F(TDTableTest, AFaultyRowStopsTheParseAndOnlyAnEmptyTableTakesThePartialRead) {
    // Nothing live yet: the rows before the short line are taken, as at start-up.
    EXPECT_FALSE(Parse("a\t\t1\t0\t\nb\t\t2\n"));
    EXPECT_EQ(TDFxSkillTable::count(), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Parse table error TDfx_skill"));
    // Rows live: a broken read leaves them in place.
    ASSERT_TRUE(Parse("x\t\t1\t0\t\ny\t\t2\t0\t\n"));
    const int replaced = TDFxSkillTable::s_ReplacedCount;
    Log().Clear();
    // Row z is complete, yet it is not taken: with rows in use, a failed read is dropped as a
    // whole.
    EXPECT_FALSE(Parse("z\t\t1\t0\t\nshort\n"));
    EXPECT_EQ(TDFxSkillTable::count(), 2);
    EXPECT_NE(TDFxSkillTable::Find("y"), nullptr);
    // The unchanged count shows that OnTableReplaced is not called when the old rows stay.
    EXPECT_EQ(TDFxSkillTable::s_ReplacedCount, replaced);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Table fx_skill: the new read failed, the 2 rows in use stay"));
    // A missing file does the same.
    EXPECT_FALSE(TDFxSkillTable::Parse(nullptr));
    EXPECT_EQ(TDFxSkillTable::count(), 2);
}

TEST_F(TDTableTest, FieldIndexFollowsTheRowClassOrder) {
    // No table is parsed in this test: the indexes come from Columns alone, from 0 for Key to 4
    // for Offset.
    const std::unordered_map<std::string, int> index = TDFxSkill::GetFieldHeadIndex();
    const std::unordered_map<std::string, int> expected = {
        {"Key", 0}, {"Targets", 1}, {"Power", 2}, {"Melee", 3}, {"Offset", 4}};
    EXPECT_EQ(index, expected);
    EXPECT_EQ(TDFxSkillTable::metaData().tableName, "fx_skill");
}

}  // namespace
}  // namespace Halvern::TableTesting
