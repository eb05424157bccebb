/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments, with
 * optional width and specifier. Most of the work is in one table that pairs a format and its
 * values with the exact text and with whether a warning is due. Bad items never abort the call:
 * they stay in the output as written, and the log receives a single warning per call. Further
 * tests cover the variadic entry point and numbers at the edge of their types.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Log.h"

namespace {

enum class Mood { kCalm = 1, kAngry = 7 };
// The registered names are what an enum argument prints, while D formats its number: kCalm gives
// "Calm" or, with D2, "01".
ENGINE_ENUM_NAMED(Mood, (kCalm, "Calm"), (kAngry, "Angry"))

struct FormatCase {
    // Doubled braces stand for literal ones, so "{{{0}}}" with 5 gives "{5}". After the index
    // comes an optional width, negative for left alignment, and then the specifier behind a colon.
    const char* format;
    std::vector<Engine::Value> args;
    // Width counts characters and not bytes: the two-character UTF-8 text takes six bytes, yet
    // width 4 adds two blanks. Text longer than the width is not cut.
    const char* expected;
    // Reading goes on after a bad item: in "{0 {1}" the unclosed start is kept and {1} is still
    // replaced, giving "{0 2".
    bool warns;  // a bad item: text kept as written, one warning
};

class FormatTest : public ::testing::Test {
protected:
    // The echo setting is static and outlives a test, so TearDown has to switch it on again for
    // the tests that follow.
    void SetUp() override { Engine::LogSink::SetEcho(false); }
    void TearDown() override { Engine::LogSink::SetEcho(true); }
};

TEST_F(FormatTest, CompositeFormatsAsTheGameWritesThem) {
    // Halves round away from zero, so 2.25 becomes 2.3 and -2.25 becomes -2.3. F2 turns 1.005 into
    // 1.01 although the stored double is slightly smaller, so rounding has to follow the shortest
    // decimal digits. A result that rounds to zero loses its minus sign: -0.001 gives 0.00. D pads
    // the digits without counting the sign, so -5 with D2 is -05. D and X refuse fractions, while
    // text ignores a numeric specifier.
    const FormatCase cases[] = {
        // placeholders
        {"Init[{0}]", {"GameMgr"}, "Init[GameMgr]", false},
        {"{1}-{0}-{1}", {1, 2}, "2-1-2", false},
        {"no items", {}, "no items", false},
        {"{0}{1}{2}{3}", {3, "Day", 4, "Hours"}, "3Day4Hours", false},
        {"{{0}} {{{0}}}", {5}, "{0} {5}", false},
        {"{0} and {0}", {Engine::Value()}, " and ", false},
        {"{0}", {Mood::kAngry}, "Angry", false},
        {"{0}", {true}, "True", false},
        {"{0}", {0.1f}, "0.1", false},
        // D: at least n digits
        {"{0:D2}", {5}, "05", false},
        {"{0:D2}", {-5}, "-05", false},
        {"{0:D2}", {125}, "125", false},
        {"{0}:{1:D2}", {2, 7}, "2:07", false},
        {"{0:D1}", {0}, "0", false},
        {"{0:D}", {std::int64_t{-1234567890123}}, "-1234567890123", false},
        {"{0:D2}", {Mood::kCalm}, "01", false},
        // X: hex
        {"{0:X2}", {10}, "0A", false},
        {"{0:X4}", {0x1F2}, "01F2", false},
        {"{0:x}", {255}, "ff", false},
        {"{0:X}", {-1}, "FFFFFFFF", false},
        {"{0}{1:D1}{2:X2}{3:X4}", {"C", 1, 3, 0x10}, "C1030010", false},
        // custom zero padding and rounding
        {"{0:00}", {5}, "05", false},
        {"{0:00}", {3.6}, "04", false},
        {"{0:00}", {3.6f}, "04", false},
        {"{0:000}", {7}, "007", false},
        {"{0:00}:{1:00}", {9, 5}, "09:05", false},
        {"{0:0.0}", {2.25}, "2.3", false},
        {"{0:0.0}", {-2.25}, "-2.3", false},
        {"{0:0.0}", {3}, "3.0", false},
        {"{0:0.##}", {1.5}, "1.5", false},
        {"{0:0.##}", {2.0}, "2", false},
        {"{0:0.###}", {1.23456}, "1.235", false},
        {"{0:#,##0}", {1234567}, "1,234,567", false},
        {"{0:#.##}", {0.5}, ".5", false},
        {"{0:0.00}", {-0.001}, "0.00", false},
        {"{0:0%}", {0.25}, "25%", false},
        {"{0:0'x'}", {3}, "3x", false},
        {"{0:00-00}", {123456}, "1234-56", false},
        {"{0:0;(0);zero}", {-5}, "(5)", false},
        {"{0:0;(0);zero}", {0}, "zero", false},
        // F: fixed, half away from zero
        {"{0:F1}", {0.25}, "0.3", false},
        {"{0:F1}", {-0.25}, "-0.3", false},
        {"{0:F2}", {1.005}, "1.01", false},
        {"{0:F2}", {2.5f}, "2.50", false},
        {"{0:F0}", {2.5}, "3", false},
        {"{0:F0}", {0.4}, "0", false},
        {"{0:F2}", {3}, "3.00", false},
        {"{0:F}", {1.0}, "1.00", false},
        {"{0:F3}", {0.1f}, "0.100", false},
        {"{0:F1}", {99.96}, "100.0", false},
        // N: thousands
        {"{0:N0}", {1234567}, "1,234,567", false},
        {"{0:N0}", {999}, "999", false},
        {"{0:N0}", {-1234}, "-1,234", false},
        {"{0:N2}", {1.5}, "1.50", false},
        {"damage x{0:N2}", {1.5f}, "damage x1.50", false},
        {"{0:N2}", {1234.567}, "1,234.57", false},
        {"{0:N}", {1000}, "1,000.00", false},
        // P, E, G, R
        {"{0:P0}", {0.25}, "25%", false},
        {"{0:P1}", {0.1234}, "12.3%", false},
        {"{0:E2}", {12345.0}, "1.23E+004", false},
        {"{0:e}", {0.0}, "0.000000e+000", false},
        {"{0:G3}", {12345.0}, "1.23E+04", false},
        {"{0:G}", {0.5f}, "0.5", false},
        {"{0:R}", {0.1}, "0.1", false},
        // alignment
        {"[{0,5}]", {42}, "[   42]", false},
        {"[{0,-5}]", {42}, "[42   ]", false},
        {"[{0,3}]", {"long text"}, "[long text]", false},
        {"[{0,4}]", {"\xe5\x90\x8d\xe5\xad\x97"}, "[  \xe5\x90\x8d\xe5\xad\x97]", false},
        {"[{0,6:F1}]", {2.25}, "[   2.3]", false},
        {"[{0 , -4 :D2}]", {3}, "[03  ]", false},
        // specifiers on other values
        {"{0:D2}", {"abc"}, "abc", false},
        {"{0:F1}", {Engine::Vector2(1.f, 2.25f)}, "(1.0, 2.3)", false},
        {"{0:F1}", {Engine::Color(1.f, 0.5f, 0.f, 1.f)}, "RGBA(1.0, 0.5, 0.0, 1.0)", false},
        {"{0:G}", {Mood::kCalm}, "Calm", false},
        // bad items stay as written
        {"{2}", {1, 2}, "{2}", true},
        {"Lv.{0} {2}", {7}, "Lv.7 {2}", true},
        {"{0:D2}", {3.5}, "{0:D2}", true},
        {"{0:X}", {1.5f}, "{0:X}", true},
        {"{0:Q}", {1}, "{0:Q}", true},
        {"{0:00}", {Mood::kCalm}, "{0:00}", true},
        {"{name}", {1}, "{name}", true},
        {"{}", {1}, "{}", true},
        {"{ 0}", {1}, "{ 0}", true},
        {"{0,x}", {1}, "{0,x}", true},
        {"open {0", {1}, "open {0", true},
        {"{0 {1}", {1, 2}, "{0 2", true},
        {"close } here {0}", {1}, "close } here 1", true},
        {"{0:0E+0}", {1}, "{0:0E+0}", true},
        {"{0:F123}", {1.0}, "{0:F123}", true},
        {"{-1}", {1}, "{-1}", true},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        // A new capture per row keeps the warnings of earlier rows out of the count.
        Engine::LogCapture capture;
        EXPECT_EQ(Engine::FormatValues(c.format, c.args), c.expected);
        EXPECT_EQ(capture.Count(Engine::LogKind::kWarning), c.warns ? 1 : 0);
        if (c.warns) {
            // The warning has to quote the format text, so that the faulty string can be found
            // from the log.
            EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, c.format));
        }
    }
}

TEST_F(FormatTest, SeveralBadItemsLogOneWarning) {
    Engine::LogCapture capture;
    // Three items are bad: {5} has no argument, {x} is no index, and the last brace is unmatched.
    // The first is described and the other two are merely counted.
    EXPECT_EQ(Engine::Format("{5} {x} {0} }", 1), "{5} {x} 1 }");
    ASSERT_EQ(capture.Count(Engine::LogKind::kWarning), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "has no argument (1 given)"));
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "2 more bad items"));
}

TEST_F(FormatTest, VariadicFormConvertsEachArgument) {
    std::string name = "Hero";
    std::string_view title = "King";
    // 1 shifted left by 40 is 1099511627776, which shows that 64-bit arguments are not narrowed to
    // int.
    EXPECT_EQ(Engine::Format("{0} {1} {2} {3:F1} {4} {5}", name, title, "x", 2.5, std::int64_t{1} << 40, 7u),
              "Hero King x 2.5 1099511627776 7");
    EXPECT_EQ(Engine::Format("{0}/{1}", std::size_t{3}, Mood::kCalm), "3/Calm");
}

TEST_F(FormatTest, ExtremeNumbersKeepTheirDigits) {
    // The magnitude of this value does not fit a signed 64-bit integer, so simply negating it
    // before printing would overflow.
    EXPECT_EQ(Engine::Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Engine::Format("{0:D3}", std::numeric_limits<std::int32_t>::min()), "-2147483648");
    // Hex width follows the argument's type: 16 digits here, against 8 for a 32-bit -1.
    EXPECT_EQ(Engine::Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    // NaN and infinity have no digits to round, so the specifier has no effect on them.
    EXPECT_EQ(Engine::Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Engine::Format("{0:F0}", -std::numeric_limits<float>::infinity()), "-Infinity");
    // 1e20 is beyond the 64-bit integer range, so fixed formatting cannot go through an integer.
    EXPECT_EQ(Engine::Format("{0:F1}", 1e20), "100000000000000000000.0");
}

}  // namespace
