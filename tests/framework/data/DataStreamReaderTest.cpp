/*
 * Reads tab-separated tables through a cursor that moves cell by cell and line by line. Three
 * header lines come first: line zero fixes the number of columns, the next gives the types, the
 * third the column names. GetFieldIndex turns the names into a row type's own field numbers, and a
 * row then asks MoreFieldOnRow for its column and reads or skips that cell until it gets -1. The
 * tests cover this path, then broken headers, missing files, short rows and cells that do not
 * parse.
 */
#include "framework/data/DataStreamReader.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace Halvern {
namespace {

using FieldType = DataStreamReader::FieldType;

// A row read the way every table row reads itself: columns in file order, each field
// with the getter of its own type, unknown columns skipped.
struct UnitRow {
    // These defaults stay in place for a field whose column the file lacks or cuts off.
    int id = 0;
    std::string name;
    float speed = 0.f;
    bool isBoss = false;
    Engine::Vector3 offset;

    // The numbers are the case labels in ReadRow, so the two must change together.
    static std::unordered_map<std::string, int> GetFieldHeadIndex() {
        return {{"id", 0}, {"name", 1}, {"speed", 2}, {"isBoss", 3}, {"offset", 4}};
    }
    // Maps each file column to a field through fieldIndex, where an unknown column holds -1 and
    // lands in the default case. That case has to skip the cell, because the cursor moves on only
    // when a cell is read or skipped.
    void ReadRow(DataStreamReader& reader, const std::vector<int>& fieldIndex) {
        for (int col = reader.MoreFieldOnRow(); col != -1; col = reader.MoreFieldOnRow()) {
            switch (fieldIndex[static_cast<size_t>(col)]) {
                case 0: id = reader.ReadInt(); break;
                case 1: name = reader.ReadString(); break;
                case 2: speed = reader.ReadFloat(); break;
                case 3: isBoss = reader.ReadBool(); break;
                case 4: offset = reader.ReadVector3(); break;
                default: reader.SkipField(); break;
            }
        }
    }
};

// The column mapping is worked out once for the table. Rows must be read in order and to their
// end, since they share the reader's cursor.
std::vector<UnitRow> ReadRows(DataStreamReader& reader) {
    const std::vector<int> fieldIndex = reader.GetFieldIndex(UnitRow::GetFieldHeadIndex());
    std::vector<UnitRow> rows;
    for (int r = 0; r < reader.GetRowCount(); ++r) rows.emplace_back().ReadRow(reader, fieldIndex);
    return rows;
}

class DataStreamReaderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogSink::SetEcho(false); }
};

// Columns in another order than the row's fields, one column the row does not know.
const char kUnits[] =
    "Monster table\t\t\t\t\t\n"
    "string\tint\tint\tfloat\tbool\tstring\n"
    "name\tid\tnote\tspeed\tisBoss\toffset\n"
    "Slime\t1\tgreen\t1.5\t0\t1,2\r\n"
    "Dragon\t2\tred\t0.25\tTRUE\t0,-1,3\n"
    "Ghost\t3\tpale\t2\t1\t";

TEST_F(DataStreamReaderTest, RowsReadTheirFieldsByColumnNameInFileOrder) {
    DataStreamReader reader(std::string_view(kUnits), "config/monster.txt");
    // Lines count by their LF: five of them less three header lines leave two rows, and Ghost is
    // not among them.
    EXPECT_EQ(reader.GetRowCount(), 2);  // the last line has no LF
    // The file starts with name, field 1, then id, field 0; note is unknown and gets -1.
    EXPECT_EQ(reader.GetFieldIndex(UnitRow::GetFieldHeadIndex()), (std::vector<int>{1, 0, -1, 2, 3, 4}));
    EXPECT_EQ(reader.fieldTypes(), (std::vector<FieldType>{FieldType::String, FieldType::Int, FieldType::Int,
                                                           FieldType::Float, FieldType::Bool, FieldType::String}));
    const std::vector<UnitRow> rows = ReadRows(reader);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].name, "Slime");
    EXPECT_FLOAT_EQ(rows[0].speed, 1.5f);
    EXPECT_FALSE(rows[0].isBoss);
    // A missing third part reads as 0, and the CR before this line's LF does not disturb the last
    // cell.
    EXPECT_EQ(rows[0].offset, Engine::Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_EQ(rows[1].name, "Dragon");
    EXPECT_TRUE(rows[1].isBoss);
    EXPECT_EQ(rows[1].offset, Engine::Vector3(0.f, -1.f, 3.f));
    EXPECT_EQ(reader.CurrentRow(), 5);
}

TEST_F(DataStreamReaderTest, LineZeroSetsTheColumnCountAndLongerLinesAreCut) {
    const std::string text =
        "a\tb\tc\n"
        "int\tint\tint\tint\tint\n"
        "id\tnote\tspeed\tname\tisBoss\n"
        "4\tx\t3\tTroll\t1\n";
    // Braces are needed: with parentheses this would declare a function taking a string_view named
    // text.
    DataStreamReader reader{std::string_view(text)};
    // Line zero has three cells, so the five cells of the later lines are cut to id, note and
    // speed.
    EXPECT_EQ(reader.GetFieldIndex(UnitRow::GetFieldHeadIndex()).size(), 3u);
    const std::vector<UnitRow> rows = ReadRows(reader);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 4);
    EXPECT_FLOAT_EQ(rows[0].speed, 3.f);
    EXPECT_EQ(rows[0].name, "");  // the fourth column is never read
    EXPECT_FALSE(rows[0].isBoss);
}

TEST_F(DataStreamReaderTest, TypeLineNamesOnlyTheFourLowerCaseTypes) {
    DataStreamReader reader(std::string_view("a\tb\tc\td\te\tf\nint\tfloat\tstring\tbool\tInt\tlong\n"
                                             "a\tb\tc\td\te\tf\n"));
    // "Int" with a capital and "long" are not rejected; their columns are kept with the unknown
    // type.
    EXPECT_EQ(reader.fieldTypes(), (std::vector<FieldType>{FieldType::Int, FieldType::Float, FieldType::String,
                                                           FieldType::Bool, FieldType::Unkown, FieldType::Unkown}));
    EXPECT_EQ(reader.GetRowCount(), 0);
    // Asking for the type does not need a data row. SkipField moves to the next column, so the
    // following question is answered for b.
    EXPECT_EQ(reader.NextFiledType(), FieldType::Int);
    reader.SkipField();
    EXPECT_EQ(reader.NextFiledType(), FieldType::Float);
}

TEST_F(DataStreamReaderTest, ABytesReaderReadsLikeATextReader) {
    const std::string text(kUnits);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    DataStreamReader reader(&bytes, "config/monster.txt");
    // at() throws if the second row is missing, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(ReadRows(reader).at(1).name, "Dragon");
}

TEST_F(DataStreamReaderTest, BrokenFilesFailAtTheirFaultAndEmptyOnesAreEmptyTables) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The constructor needs three header lines, and the type and name lines need at least as many
    // cells as line zero. Each text breaks one of these rules.
    const Case broken[] = {
        {"one header line", "a\tb\n"},
        {"two header lines", "a\tb\nint\tint\n"},
        {"short column-name line", "a\tb\nint\tint\nid\n"},
        {"short type line", "a\tb\nint\nid\tname\n"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DataStreamReader(std::string_view(c.text), "config/broken.txt"),
                     Engine::ArgumentOutOfRangeException);
    }
    // Neither text has an LF, so there is no complete line at all. That is an empty table, whereas
    // "a\tb\n" above is one header line and fails.
    for (const char* empty : {"", "a\tb\tc"}) {
        SCOPED_TRACE(empty);
        DataStreamReader reader{std::string_view(empty)};
        EXPECT_EQ(reader.GetRowCount(), 0);
        EXPECT_TRUE(reader.GetFieldIndex(UnitRow::GetFieldHeadIndex()).empty());
        EXPECT_EQ(reader.MoreFieldOnRow(), -1);
    }
}

TEST_F(DataStreamReaderTest, AMissingFileFailsOnEveryCall) {
    // Construction itself succeeds without content; the error comes with the first use. A null
    // pointer and an empty optional are treated alike.
    DataStreamReader reader(nullptr, "config/missing.txt");
    EXPECT_FALSE(reader.IsValid());
    EXPECT_THROW((void)reader.GetRowCount(), Engine::NullReferenceException);
    EXPECT_THROW((void)reader.MoreFieldOnRow(), Engine::NullReferenceException);
    EXPECT_THROW((void)reader.ReadInt(), Engine::NullReferenceException);
    DataStreamReader none(std::nullopt, "config/missing.txt");
    try {
        (void)none.GetFieldIndex({});
        // FAIL records the failure and returns rather than throwing, so the catch below cannot
        // swallow it.
        FAIL() << "expected a null-reference error";
    } catch (const Engine::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("config/missing.txt"), std::string::npos);
    }
}

TEST_F(DataStreamReaderTest, AShortRowStopsTheReadThereWithItsPlace) {
    const std::string text =
        "x\tx\n"
        "int\tstring\n"
        "id\tname\n"
        "1\tSlime\n"
        "\n"
        "3\tGhost\n";
    DataStreamReader reader(std::string_view(text), "config/monster.txt");
    // The blank line counts as a row, so it is met by the read instead of being passed over.
    ASSERT_EQ(reader.GetRowCount(), 3);
    const std::vector<int> fieldIndex = reader.GetFieldIndex(UnitRow::GetFieldHeadIndex());
    UnitRow first;
    first.ReadRow(reader, fieldIndex);
    EXPECT_EQ(first.name, "Slime");
    UnitRow blank;
    try {
        blank.ReadRow(reader, fieldIndex);
        FAIL() << "expected an out-of-range error";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("config/monster.txt line 5"), std::string::npos) << e.what();
    }
}

TEST_F(DataStreamReaderTest, BadCellsWarnWithFileLineAndColumn) {
    const std::string text =
        "x\tx\tx\tx\n"
        "int\tfloat\tbool\tstring\n"
        "id\tspeed\tisBoss\toffset\n"
        "7\t1.5\t1\t1,2\n"
        "1.5\tfast\tmaybe\t1,up\n";
    DataStreamReader reader(std::string_view(text), "config/monster.txt");
    // The capture has to exist before the rows are read, because that is when the warnings are
    // logged.
    Engine::LogCapture capture;
    const std::vector<UnitRow> rows = ReadRows(reader);
    // One warning for each bad cell of the second row; the first row adds none.
    EXPECT_EQ(capture.Count(Engine::LogKind::kWarning), 4);
    EXPECT_TRUE(capture.Contains("Table config/monster.txt line 5, column id: \"1.5\" is not an int, read as 0"));
    EXPECT_TRUE(capture.Contains("Table config/monster.txt line 5, column speed: \"fast\""));
    EXPECT_TRUE(capture.Contains("Table config/monster.txt line 5, column isBoss: \"maybe\""));
    EXPECT_TRUE(capture.Contains("Table config/monster.txt line 5, column offset: \"up\""));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 0);
    EXPECT_FLOAT_EQ(rows[1].speed, 0.f);
    EXPECT_FALSE(rows[1].isBoss);
    // The parts of a vector fail separately: "1" is kept and "up" becomes 0, which is why the
    // warning quotes just that part.
    EXPECT_EQ(rows[1].offset, Engine::Vector3(1.f, 0.f, 0.f));
}

TEST_F(DataStreamReaderTest, FieldMatchReportsNewAndRemovedColumns) {
    DataStreamReader reader(std::string_view("x\tx\tx\nint\tint\tint\nid\tnote\tspeed\n"));
    Engine::LogCapture capture;
    // The file has note, which the row type does not know, and lacks name, which it expects. The
    // first is a warning, the second an error.
    reader.CheckFieldMatch({{"id", 0}, {"speed", 1}, {"name", 2}}, "TDMonsterConfigTable");
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "Found a new Field :note In TDMonsterConfigTable"));
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kError, "Field :name  removed In TDMonsterConfigTable"));
    // The matching columns, id and speed, log nothing.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

}  // namespace
}  // namespace Halvern
