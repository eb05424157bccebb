/*
 * Checks the Helper functions that turn config cells into numbers, flags, lists, vectors and
 * colours, along with those for text, URLs, arguments, files, geometry and angles. Many tests loop
 * over a table of cases, with SCOPED_TRACE naming the row that failed. The parsers share one rule:
 * unreadable text yields a fallback, such as zero for a number or white for a hex colour, instead
 * of an exception. Where a failure must also be reported, a LogCapture counts the errors.
 */
#include "framework/core/Helper.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Halvern {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogSink::SetEcho(false); }
};

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(HelperTest, NumberCellsReadDecimalTextOrZero) {
    struct Case {
        const char* text;
        // The smallest int appears in the table as -2147483647 - 1 because the literal 2147483648
        // does not fit an int.
        int asInt;
        std::int64_t asInt64;
        float asFloat;
    };
    // Surrounding blanks are accepted, but the rest of the cell must be a number as a whole, so
    // "12abc" gives 0 and not 12. A fraction read as an integer gives 0 and is not truncated.
    // Values out of range also give 0 instead of being clamped: 2147483648 is 0 as an int but
    // intact as an int64. The words "nan" and "inf" are refused even for floats.
    const Case cases[] = {
        {"12", 12, 12, 12.f},
        {" 12 ", 12, 12, 12.f},
        {"\t-3", -3, -3, -3.f},
        {"+7", 7, 7, 7.f},
        {"1.5", 0, 0, 1.5f},
        {"-.5", 0, 0, -0.5f},
        {"2e3", 0, 0, 2000.f},
        {"", 0, 0, 0.f},
        {"abc", 0, 0, 0.f},
        {"12abc", 0, 0, 0.f},
        {"1,5", 0, 0, 0.f},
        {"2147483647", 2147483647, 2147483647, 2147483647.f},
        {"2147483648", 0, 2147483648LL, 2147483648.f},
        {"-2147483648", -2147483647 - 1, -2147483648LL, -2147483648.f},
        {"9223372036854775808", 0, 0, 9223372036854775808.f},
        {"nan", 0, 0, 0.f},
        {"inf", 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::String2Int(c.text), c.asInt);
        EXPECT_EQ(Helper::String2Int64(c.text), c.asInt64);
        EXPECT_FLOAT_EQ(Helper::String2Float(c.text), c.asFloat);
    }
    EXPECT_DOUBLE_EQ(Helper::String2Double(" 0.1"), 0.1);
    EXPECT_DOUBLE_EQ(Helper::String2Double("0.1x"), 0.0);
}

TEST_F(HelperTest, FlagCellsAndNothingMarkers) {
    struct Case {
        const char* text;
        bool flag;
        bool valid;
    };
    // A flag is true for a whole number above zero or for "true" in any letter case, so "yes" and
    // "1.5" read false. The nothing markers are matched by exact spelling: "null", "Null" and
    // "NULL" count as nothing, while "nULL" is an ordinary value. "-1" is a marker too, but "0" is
    // not.
    const Case cases[] = {
        {"1", true, true},      {"2", true, true},       {"0", false, true},    {"-1", false, false},
        {"True", true, true},   {" tRuE ", true, true},  {"false", false, true}, {"yes", false, true},
        {"", false, false},     {"null", false, false},  {"Null", false, false}, {"NULL", false, false},
        {"nULL", false, true},  {"1.5", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::String2Bool(c.text), c.flag);
        EXPECT_EQ(Helper::IsConfigStringValid(c.text), c.valid);
    }
}

TEST_F(HelperTest, ListCellsKeepEveryPart) {
    // The gap between the two separators becomes a 0 instead of being skipped, so later values
    // keep their position.
    EXPECT_EQ(Helper::String2ListInt("1||3", "|"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(Helper::String2ListInt("104=5", "="), (std::vector<int>{104, 5}));
    EXPECT_TRUE(Helper::String2ListInt("", "|").empty());
    EXPECT_TRUE(Helper::String2ListInt("1|2", "").empty());
    // "|#" is not searched for as a whole, because the text splits at a lone "|".
    EXPECT_EQ(Helper::String2ListString("a|b|", "|#"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Helper::String2ListString("a", "|"), (std::vector<std::string>{"a"}));
    // A part that does not parse becomes 0 and leaves its neighbours intact.
    EXPECT_EQ(Helper::String2ListFloat("1.5#x#-2", "#"), (std::vector<float>{1.5f, 0.f, -2.f}));
    EXPECT_EQ(Helper::String2ListBool("1,0,true", ","), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Helper::String2ObjectArray("a_b", "_"), (std::vector<std::string>{"a", "b"}));
    // The array form has no emptiness check.
    EXPECT_EQ(Helper::String2IntArray("", "|"), (std::vector<int>{0}));
    // The trailing separator opens one more part, so the result has three entries, and both "x"
    // and that last part read as 0.
    EXPECT_EQ(Helper::String2IntArray("7|x|", "|"), (std::vector<int>{7, 0, 0}));
}

TEST_F(HelperTest, VectorAndColourCells) {
    // Missing components stay 0, and surplus ones are ignored, as the four-part cell below shows.
    EXPECT_EQ(Helper::String2Vector3("1,2"), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Helper::String2Vector3("1|2|3|4", "|"), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Helper::String2Vector3(""), Vector3());
    // Each component falls back to 0 by itself, so the readable middle value survives.
    EXPECT_EQ(Helper::String2Vector3("a,2,b"), Vector3(0.f, 2.f, 0.f));
    EXPECT_EQ(Helper::String2Vector2("0.5,-1"), Vector2(0.5f, -1.f));
    EXPECT_EQ(Helper::String2Vector2("3"), Vector2(3.f, 0.f));
    // Channels run from 0 to 255 and are divided by 255, so 51 becomes 0.2. A missing alpha means
    // opaque, whereas missing green or blue means 0.
    ExpectColor(Helper::String2Color("255,0,51", ","), Color(1.f, 0.f, 0.2f, 1.f));
    ExpectColor(Helper::String2Color("255", ","), Color(1.f, 0.f, 0.f, 1.f));
    ExpectColor(Helper::String2Color("0,0,0,0", ","), Color(0.f, 0.f, 0.f, 0.f));
    ExpectColor(Helper::String2Color("", ","), Color::White());
}

TEST_F(HelperTest, HexColoursReadTwoDigitsPerChannelAndFallBackToWhite) {
    struct Case {
        const char* text;
        Color expected;
        bool logsError;
    };
    // Digits are taken in pairs from the left, so "FFF" is red FF and then a lone F for green, 15
    // / 255, and not the short web notation for white. Missing green and blue are 0 and a missing
    // alpha is 1. A leading "#", a non-hex digit or a fifth pair turns the whole colour white and
    // logs an error.
    const Case cases[] = {
        {"FF000080", Color(1.f, 0.f, 0.f, 128.f / 255.f), false},
        {"ff", Color(1.f, 0.f, 0.f, 1.f), false},
        {"6fe975", Color(0x6f / 255.f, 0xe9 / 255.f, 0x75 / 255.f, 1.f), false},
        {"FFF", Color(1.f, 15.f / 255.f, 0.f, 1.f), false},
        {"", Color::White(), false},
        {"#FF0000", Color::White(), true},
        {"GG0000", Color::White(), true},
        {"FF00008000", Color::White(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture per row restarts the error count, so one row's error cannot be counted for
        // the next.
        Engine::LogCapture capture;
        ExpectColor(Helper::String2ColorHex(c.text), c.expected);
        EXPECT_EQ(capture.Count(Engine::LogKind::kError), c.logsError ? 1 : 0);
        if (c.logsError) {
            EXPECT_TRUE(capture.Contains(c.text));
        }
    }
}

TEST_F(HelperTest, CurrentTimeCountsSecondsFromYearOne) {
    // 719162 days of 86400 seconds lie between the start of year 1 and the start of 1970.
    constexpr std::int64_t kSecondsTo1970 = 62135596800;
    // The clock takes ten million units per second. The product is about 6.2e17, which still fits
    // an int64.
    Engine::WallClock::SetNowForTest(kSecondsTo1970 * 10000000);
    EXPECT_EQ(Helper::GetCurrentTimeSecond(), kSecondsTo1970);
    Engine::WallClock::AdvanceForTest(1.5);
    EXPECT_EQ(Helper::GetCurrentTimeSecond(), kSecondsTo1970 + 1);  // truncated
    // The faked time is global, so it has to be taken back before other tests read the clock.
    Engine::WallClock::ResetForTest();
}

TEST_F(HelperTest, TextHelpers) {
    struct AmountCase {
        std::int64_t n;
        const char* text;
    };
    // Shortening starts at 10000 and drops the remainder, so 25999 becomes "25K" and not "26K".
    // There is no larger unit than K, and negative amounts are written out in full.
    const AmountCase amounts[] = {{0, "0"}, {9999, "9999"}, {10000, "10K"}, {10001, "10K"}, {25999, "25K"},
                                  {1234567, "1234K"}, {-20000, "-20000"}};
    for (const AmountCase& c : amounts) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Helper::FormatAmount(c.n), c.text);
    }
    const std::vector<int> list = {1, -2, 3};
    EXPECT_EQ(Helper::ListInt2String(list, '|'), "1|-2|3");
    EXPECT_EQ(Helper::ListInt2String({}, '|'), "");
    EXPECT_TRUE(Helper::StringStartWith("Resources/UI", "Resources/"));
    EXPECT_FALSE(Helper::StringStartWith("Res", "Resources/"));
    // Characters are counted, not bytes: in UTF-8 this text takes 3 + 3 + 1 = 7 bytes.
    EXPECT_EQ(Helper::GetCharacterCount("金币x"), 3);
    EXPECT_EQ(Helper::GetFuncName(" Open ( a, b )"), "Open");
    EXPECT_EQ(Helper::GetFuncParams("Open( a, b ,c)"), (std::vector<std::string>{"a", "b", "c"}));
    // Empty brackets mean no parameters, not a single blank one, and a name without brackets gives
    // the same result.
    EXPECT_TRUE(Helper::GetFuncParams("Open()").empty());
    EXPECT_TRUE(Helper::GetFuncParams("Open").empty());
}

TEST_F(HelperTest, SafeFormatNeverFails) {
    const Engine::Value args[] = {Engine::Value(3), Engine::Value("coin")};
    EXPECT_EQ(Helper::SafeFormat("{0} {1}", args), "3 coin");
    // Arguments may also come as one text, separated by semicolons.
    EXPECT_EQ(Helper::SafeFormat("{0}/{1}", "4;9"), "4/9");
    Engine::LogCapture capture;
    // Index 2 lies beyond the two arguments, so its placeholder stays in the text while {0} is
    // still filled in, and the problem is logged.
    EXPECT_EQ(Helper::SafeFormat("{0} {2}", args), "3 {2}");
    EXPECT_FALSE(capture.Lines().empty());
}

TEST_F(HelperTest, UrlQueryKeepsValuesWithEqualsSigns) {
    // Splitting at "&" gives five parts, of which the blank one between the double "&&" is
    // skipped. Each remaining part is cut at its first "=", so the token keeps its trailing signs.
    // The second uid replaces the first, which leaves three keys.
    const auto dict = Helper::GetUrlParmDict("uid=12&token=ab==&&flag&uid=13");
    EXPECT_EQ(dict.size(), 3u);
    EXPECT_EQ(dict.at("uid"), "13");
    EXPECT_EQ(dict.at("token"), "ab==");
    EXPECT_EQ(dict.at("flag"), "");
}

TEST_F(HelperTest, ArgumentArrays) {
    const std::vector<Engine::Value> args = {Engine::Value(5), Engine::Value(true), Engine::Value(2.5f),
                                             Engine::Value("7")};
    // The number is the index of the first argument to keep, so 4 - 2 = 2 remain. A start at the
    // end or below zero gives an empty list instead of failing.
    EXPECT_EQ(Helper::NewArgList(args, 2).size(), 2u);
    EXPECT_TRUE(Helper::NewArgList(args, 4).empty());
    EXPECT_TRUE(Helper::NewArgList(args, -1).empty());
    const std::vector<std::string> names = {"a", "b", "c"};
    EXPECT_EQ(Helper::NewStringList(names, 1), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Helper::QueryIntArgs(args, 0), 5);
    // An index past the end returns the caller's default.
    EXPECT_EQ(Helper::QueryIntArgs(args, 9, -1), -1);
    EXPECT_EQ(Helper::QueryIntArgs(args, 3, -1), -1);  // text is not parsed
    EXPECT_TRUE(Helper::QueryBoolArgs(args, 1));
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 2), 2.5f);
    // A stored int is converted when a float is asked for, unlike the text above, which is not
    // converted to an int.
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 0), 5.f);
}

TEST_F(HelperTest, PathsAndFiles) {
    struct Case {
        const char* path;
        const char* name;
        const char* dir;
    };
    // Only the last extension is removed, so "c.tar.gz" keeps "c.tar". Backslashes count as
    // separators and come back as forward slashes in the directory.
    const Case cases[] = {
        {"config/const.txt", "const", "config"},
        {"a\\b\\c.tar.gz", "c.tar", "a/b"},
        {"plain", "plain", ""},
        {"/root.bin", "root", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Helper::GetFileNameFromPath(c.path), c.name);
        EXPECT_EQ(Helper::GetDirFromPath(c.path), c.dir);
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "helper_test_bytes.bin";
    {
        // The inner scope closes the stream, so the bytes are on disk before they are loaded.
        std::ofstream out(file, std::ios::binary);
        // The length is given explicitly because the zero byte would end a C string. The check
        // below proves that loading does not stop there either.
        out.write("a\0b", 3);
    }
    EXPECT_EQ(Helper::LoadDataFromFile(file.string()), (std::vector<std::uint8_t>{'a', 0, 'b'}));
    std::filesystem::remove(file);
    Engine::LogCapture capture;
    // The file has just been removed, so loading returns no value and logs exactly one error.
    EXPECT_FALSE(Helper::LoadDataFromFile(file.string()).has_value());
    EXPECT_EQ(capture.Count(Engine::LogKind::kError), 1);
}

TEST_F(HelperTest, Geometry) {
    EXPECT_FLOAT_EQ(Helper::Distance({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}), 5.f);
    EXPECT_TRUE(Helper::IsDistanceLonger({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 4.9f));
    // The comparison is strict: a distance of exactly 5 is not longer than 5.
    EXPECT_FALSE(Helper::IsDistanceLonger({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 5.f));
    EXPECT_FLOAT_EQ(Helper::Angle2Radian(180.f), 3.14159265f);
    EXPECT_FLOAT_EQ(Helper::Radian2Angle(Helper::Angle2Radian(37.f)), 37.f);
    EXPECT_FLOAT_EQ(Helper::Distance2D({0.f, 9.f, 0.f}, {3.f, -2.f, 4.f}), 5.f);  // height left out
    const Engine::Vector3 back = Helper::BackDir({1.f, -2.f, 0.5f});
    EXPECT_EQ(back, (Engine::Vector3{-1.f, 2.f, -0.5f}));
    EXPECT_EQ(Helper::IgnoreHeight({1.f, 2.f, 3.f}), (Engine::Vector3{1.f, 0.f, 3.f}));
}

TEST_F(HelperTest, AnglesFitIntoOneTurnAndSmoothTurnsTakeTheShortWay) {
    // AngleFit maps into 0 up to but not including 360, so -90 becomes 270 and 360 becomes 0.
    // AngleFit2 maps into the range above -180 up to and including 180, so 190 becomes -170 while
    // 180 stays. Several turns are removed at once: -540 + 720 = 180 and 725 - 720 = 5.
    struct Case {
        float angle, fit, fit2;
    } cases[] = {{0.f, 0.f, 0.f},       {360.f, 0.f, 0.f},    {-90.f, 270.f, -90.f},
                 {190.f, 190.f, -170.f}, {180.f, 180.f, 180.f}, {-540.f, 180.f, 180.f}, {725.f, 5.f, 5.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(Helper::AngleFit(c.angle), c.fit, 1e-4f);
        EXPECT_NEAR(Helper::AngleFit2(c.angle), c.fit2, 1e-4f);
    }
    const Engine::Vector3 euler = Helper::EulerFit({-10.f, 370.f, 720.f});
    EXPECT_NEAR(euler.x, 350.f, 1e-4f);
    EXPECT_NEAR(euler.y, 10.f, 1e-4f);
    EXPECT_NEAR(euler.z, 0.f, 1e-4f);
    // From 350 to 10 turns 20 degrees forward, not 340 back; from 10 to 350, 20 back.
    const Engine::Vector3 dest = Helper::GetSmoothEulerDest({350.f, 10.f, 0.f}, {10.f, 350.f, 90.f});
    // The result is the start angle plus the short difference and is not fitted back into one
    // turn: 350 + 20 = 370 and 10 - 20 = -10. Fitting it would make a plain interpolation go the
    // long way round.
    EXPECT_NEAR(dest.x, 370.f, 1e-4f);
    EXPECT_NEAR(dest.y, -10.f, 1e-4f);
    EXPECT_NEAR(dest.z, 90.f, 1e-4f);
}

}  // namespace
}  // namespace Halvern
