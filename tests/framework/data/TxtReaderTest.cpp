#include "framework/data/TxtReader.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvern {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Copies the cells into strings of their own, so that whole tables compare with ==. Lines keep
// their own lengths and are not padded to a common width.
Lines LinesOf(const TxtReader& reader) {
    Lines lines;
    for (int r = 0; r < reader.GetRows(); ++r) {
        std::vector<std::string>& cells = lines.emplace_back();
        for (std::string_view cell : reader.GetARow(r)) cells.emplace_back(cell);
    }
    return lines;
}

class TxtReaderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogSink::SetEcho(false); }

    // Three header lines (the middle one unused here) and the given data lines.
    static TxtReader Parse(const std::string& text) {
        // Callers pass temporary text that is gone before the first read, so the reads work only
        // if the reader keeps the characters itself.
        TxtReader reader;
        reader.SetSourceName("config/unit.txt");
        // The 2 is the row of the column names. EXPECT is used because ASSERT cannot return from a
        // function that has a return value.
        EXPECT_TRUE(reader.ParseData(text, 2));
        return reader;
    }
};

TEST_F(TxtReaderTest, SplitsLinesAtLfAndCellsAtTab) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
        int cols;
    };
    const Case cases[] = {
        {"CR before LF is dropped", "a\tb\r\n", {{"a", "b"}}, 2},
        {"two TABs give an empty middle cell", "a\t\tb\n", {{"a", "", "b"}}, 3},
        {"a CR elsewhere stays in its cell", "a\rb\n", {{"a\rb"}}, 1},
        {"only one CR is dropped", "x\r\r\n", {{"x\r"}}, 1},
        {"CR after a TAB leaves an empty cell", "a\t\r\n", {{"a", ""}}, 2},
        {"the last line without LF is not read", "a\tb\nc\td", {{"a", "b"}}, 2},
        {"an empty line is one empty cell", "\nx\ty\n", {{""}, {"x", "y"}}, 1},
        {"no complete line", "a\tb", {}, 0},
        {"empty text", "", {}, 0},
        {"a byte-order mark stays in line 0", "\xEF\xBB\xBFid\n", {{"\xEF\xBB\xBFid"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxtReader reader;
        // Empty text and text without a complete line still parse, to zero rows. Only absent text,
        // checked after the loop, makes ParseData return false.
        ASSERT_TRUE(reader.ParseData(c.text, 2));
        EXPECT_EQ(LinesOf(reader), c.lines);
        EXPECT_EQ(reader.GetCols(), c.cols);
    }
    TxtReader reader;
    EXPECT_FALSE(reader.ParseData(std::nullopt, 2));
    EXPECT_EQ(reader.GetRows(), 0);
}

// Two columns are called "val". Look-up by name stops at index 1 and reads 8, so the 9 can be
// reached only by its index. Names are case-sensitive and come from row 2, not from row 0.
TEST_F(TxtReaderTest, ColumnsAreFoundByTheirFirstName) {
    const TxtReader reader = Parse("c0\tc1\tc2\nint\tint\tint\nid\tval\tval\n7\t8\t9\n");
    EXPECT_EQ(reader.GetColIndex("val"), 1);
    EXPECT_EQ(reader.GetColIndex("Val"), -1);
    EXPECT_EQ(reader.ReadInt(3, "val"), 8);
    EXPECT_EQ(reader.ReadString(3, "id"), "7");
    EXPECT_EQ(reader.GetField(3, 2), "9");
    // Missing row or column: the neutral value, no message.
    Engine::LogCapture capture;
    EXPECT_FALSE(reader.GetData(4, "id").has_value());
    EXPECT_FALSE(reader.GetData(3, "nope").has_value());
    EXPECT_EQ(reader.ReadString(9, "id"), "");
    EXPECT_EQ(reader.ReadInt(3, "nope"), 0);
    EXPECT_FALSE(reader.ReadBool(3, "nope"));
    // A table may leave out a column, so an absent one must not fill the log.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(TxtReaderTest, ALineTooShortForItsColumnThrowsNamingFileAndLine) {
    const TxtReader reader = Parse("a\tb\nint\tint\nid\tcount\n1\t2\n3\n");
    EXPECT_EQ(reader.ReadInt(3, "count"), 2);
    EXPECT_EQ(reader.ReadInt(4, "id"), 3);
    try {
        (void)reader.ReadInt(4, "count");
        FAIL() << "expected an out-of-range error";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("config/unit.txt line 5"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("count"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)reader.GetField(4, 1), Engine::ArgumentOutOfRangeException);
    // Row 5 is one past the end. GetARow throws there, while the reads by column name give a
    // neutral value for a missing row.
    EXPECT_THROW((void)reader.GetARow(5), Engine::ArgumentOutOfRangeException);
}

TEST_F(TxtReaderTest, BadNumbersReadNeutralAndWarnWithTheirPlace) {
    struct Case {
        const char* cell;
        int asInt;
        float asFloat;
        bool asBool;
        bool warns;  // for every one of the three reads
    };
    // Empty and "null" cells mean no value and stay silent, while "abc" and "0x10" warn. Spaces
    // around a number are accepted, and -3 is false as a flag although it is not zero.
    const Case cases[] = {
        {"12", 12, 12.f, true, false},    {" 12 ", 12, 12.f, true, false}, {"-3", -3, -3.f, false, false},
        {"", 0, 0.f, false, false},       {"null", 0, 0.f, false, false},  {"abc", 0, 0.f, false, true},
        {"0x10", 0, 0.f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // For the empty case the data line is just a line end, which still makes a row with one
        // empty cell.
        const TxtReader reader = Parse(std::string("v\nint\nv\n") + c.cell + "\n");
        Engine::LogCapture capture;
        EXPECT_EQ(reader.ReadInt(3, "v"), c.asInt);
        EXPECT_FLOAT_EQ(reader.ReadFloat(3, "v"), c.asFloat);
        EXPECT_EQ(reader.ReadBool(3, "v"), c.asBool);
        // Each of the three reads warns on its own, so a bad cell gives 3 warnings, not 1.
        EXPECT_EQ(capture.Count(Engine::LogKind::kWarning), c.warns ? 3 : 0);
        if (c.warns) {
            EXPECT_TRUE(capture.Contains("Table config/unit.txt line 4, column v"));
        }
    }
    // An int cell holding a fraction reads 0 and says so; as a number it reads fine.
    const TxtReader reader = Parse("v\tf\nint\tbool\nv\tf\n1.5\tyes\n");
    Engine::LogCapture capture;
    EXPECT_EQ(reader.ReadInt(3, "v"), 0);
    EXPECT_FLOAT_EQ(reader.ReadFloat(3, "v"), 1.5f);
    EXPECT_FALSE(reader.ReadBool(3, "f"));
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "\"1.5\" is not an int, read as 0"));
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "\"yes\" is not a flag, read as false"));
}

TEST_F(TxtReaderTest, ArrayCellsSplitEveryPartUnlessTheCellMeansNothing) {
    const TxtReader reader =
        Parse("a\tb\tc\tn\nstring\tstring\tstring\tstring\nids\tbig\tnames\tnone\n1||3\t5000000000|1\tx|y|\t-1\n");
    // The empty part between the separators keeps its place as 0, so later parts do not move up.
    EXPECT_EQ(reader.ReadIntArray(3, "ids", '|'), (std::vector<int>{1, 0, 3}));
    // 5000000000 does not fit in 32 bits, so the parts have to be parsed as 64-bit numbers.
    EXPECT_EQ(reader.ReadInt64Array(3, "big", '|'), (std::vector<std::int64_t>{5000000000LL, 1}));
    // A separator at the end opens one more part, which is empty.
    EXPECT_EQ(reader.ReadStringArray(3, "names", '|'), (std::vector<std::string>{"x", "y", ""}));
    // A cell of "-1" stands for no array at all and gives no elements, not one element of -1.
    EXPECT_TRUE(reader.ReadIntArray(3, "none", '|').empty());
    EXPECT_TRUE(reader.ReadStringArray(3, "none", '|').empty());
    EXPECT_TRUE(reader.ReadIntArray(3, "missing", '|').empty());
    // Read as a single number, "5000000000|1" is not valid as a whole, so the result is 0 and not
    // its first part.
    EXPECT_EQ(reader.ReadInt64(3, "big"), 0);
}

TEST_F(TxtReaderTest, LongLinesSplitAtEveryTabWhereverItFalls) {
    // Lines long enough to be scanned in blocks, with TABs on and around block edges.
    struct Case {
        const char* name;
        std::vector<std::string> cells;
    };
    // Offsets count from the start of the line: 15 letters put the first TAB at 15, and the empty
    // cell puts the next at 16, on both sides of a 16-byte edge.
    const Case cases[] = {
        {"tab at 15 and 16", {std::string(15, 'a'), "", std::string(20, 'b')}},
        {"tab at 31", {std::string(31, 'c'), "d"}},
        {"many short cells", {"1", "22", "333", "4444", "55555", "666666", "7777777", "88888888", "9", "", "x"}},
        {"long last cell", {"k", std::string(40, 'z')}},
        {"all empty", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line;
        for (std::size_t i = 0; i < c.cells.size(); ++i) line += (i ? "\t" : "") + c.cells[i];
        for (const char* end : {"\n", "\r\n"}) {
            TxtReader reader;
            // The line is written twice so that the second copy starts elsewhere in the text. The
            // first case is 37 characters long, so its copy starts at 38 with LF and at 39 with CR
            // LF.
            ASSERT_TRUE(reader.ParseData(line + end + line + end, 2));
            EXPECT_EQ(LinesOf(reader), (Lines{c.cells, c.cells}));
        }
    }
}

// The engine's general parsers give the expected values, so any shortcut in the reader must agree
// with them on signs, leading zeros, int limits, rounding and malformed text. 16777217, for one,
// is the first whole number a float cannot hold exactly.
TEST_F(TxtReaderTest, PlainNumbersReadAsTheGeneralParserReadsThem) {
    const char* cells[] = {"0",    "7",         "-3",         "007",        "-0",         "123456789",  "999999999",
                           "1234567890", "2147483647", "-2147483648", "2147483648", " 12 ",       "+5",         "1.5",
                           "-0.25", "0.1",       "3.14159265358979", "12345678901234567", "1e3",  "1.",         ".5",
                           "-",    "",          "1.2.3",      "abc",        "0x10",       "16777217",   "0.30000001"};
    std::string text = "h\nint\tfloat\tbool\nI\tF\tB\n";
    // The same cell goes under the int, float and bool columns. An empty one becomes two TABs,
    // which still gives all three cells.
    for (const char* cell : cells) text += std::string(cell) + "\t" + cell + "\t" + cell + "\n";
    TxtReader reader = Parse(text);
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(cells[i]);
        const int row = 3 + static_cast<int>(i);
        std::int32_t expectedInt = 0;
        // Set back to 0 on failure, so the expectation does not depend on what a failed parse
        // leaves in its output.
        if (!Engine::TryParseInt(cells[i], expectedInt)) expectedInt = 0;
        float expectedFloat = 0.f;
        if (!Engine::TryParseFloat(cells[i], expectedFloat)) expectedFloat = 0.f;
        bool expectedBool = false;
        if (!Engine::TryParseBool(cells[i], expectedBool)) expectedBool = false;
        EXPECT_EQ(reader.ReadInt(row, "I"), expectedInt);
        EXPECT_EQ(reader.ReadFloat(row, "F"), expectedFloat);  // bit for bit, not nearly
        EXPECT_EQ(reader.ReadBool(row, "B"), expectedBool);
    }
}

// Short text matters here: a std::string may keep it inside the object, and views into such a
// string would not follow a move. Cells and column names must both read correctly from the new
// reader.
TEST_F(TxtReaderTest, CellsSurviveMovingTheReader) {
    TxtReader reader = Parse("k\nstring\nk\nshort\n");
    TxtReader moved = std::move(reader);
    EXPECT_EQ(moved.ReadString(3, "k"), "short");
    EXPECT_EQ(moved.GetColName()[0], "k");
}

}  // namespace
}  // namespace Halvern
