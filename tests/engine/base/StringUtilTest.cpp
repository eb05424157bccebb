/*
 * Pins down the text helpers: splitting and joining, trimming, comparing, number parsing and UTF-8
 * conversion. Most checks are edge cases kept in tables, with the text traced so that a failing
 * row names itself. The parsers report success as a bool and write through an out parameter, so
 * the number tables preload that variable to see whether a refusal leaves it alone. The UTF-8
 * tests use escaped bytes, which keeps the expected values independent of the source file's
 * encoding.
 */
#include "engine/base/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::string>;

// Splitting gives one part more than there are separators, so "a||b|" with three bars yields four
// parts, two of them empty. Keeping the empty ones is what lets Join rebuild the text.
TEST(StringUtilTest, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    EXPECT_EQ(Engine::Split("1001=5|1002=3", '|'), (Parts{"1001=5", "1002=3"}));
    EXPECT_EQ(Engine::Split("a||b|", '|'), (Parts{"a", "", "b", ""}));
    // Empty text is still one empty part, not an empty list, so callers can rely on a first
    // element here.
    EXPECT_EQ(Engine::Split("", '|'), Parts{""});
    EXPECT_EQ(Engine::Split("a::b", "::"), (Parts{"a", "b"}));
    // An empty separator matches nowhere, and the whole text comes back as one part.
    EXPECT_EQ(Engine::Split("abc", ""), Parts{"abc"});
    EXPECT_EQ(Engine::SplitViews("x,y", ',').size(), 2u);
    EXPECT_EQ(Engine::Join(Engine::Split("a||b", '|'), "|"), "a||b");
    EXPECT_EQ(Engine::Join(Parts{}, ","), "");
}

TEST(StringUtilTest, TrimAndTests) {
    EXPECT_EQ(Engine::Trim(" \t name \r\n"), "name");
    EXPECT_EQ(Engine::Trim("\xe3\x80\x80\xe5\x90\x8d\xc2\xa0"), "\xe5\x90\x8d");  // ideographic and no-break spaces
    EXPECT_EQ(Engine::TrimStart("  a "), "a ");
    EXPECT_EQ(Engine::TrimEnd("  a "), "  a");
    // Trimming looks at whole characters from both ends. 0xff can't begin a valid one, so it
    // counts as content and stops the trim, while the space after it still goes.
    EXPECT_EQ(Engine::Trim("\xff "), "\xff");  // a bad byte is kept
    EXPECT_TRUE(Engine::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(Engine::IsNullOrWhiteSpace(" x"));
    EXPECT_TRUE(Engine::StartsWith("Resources/UI", "Resources/"));
    EXPECT_FALSE(Engine::StartsWith("Res", "Resources/"));
    EXPECT_TRUE(Engine::EndsWith("bundle.ab", ".ab"));
    EXPECT_TRUE(Engine::Contains("subres/x", "subres"));
    EXPECT_TRUE(Engine::EqualsIgnoreCase("NULL", "null"));
    EXPECT_EQ(Engine::ToLower("AbC-1"), "abc-1");
    EXPECT_EQ(Engine::ToUpper("AbC-\xc3\xa9"), "ABC-\xc3\xa9");  // ASCII only
    EXPECT_EQ(Engine::Replace("a-b-c", "-", "+"), "a+b+c");
    // Matches are taken from the left and don't overlap: the first two letters become "b" and the
    // single "a" left over is too short to match.
    EXPECT_EQ(Engine::Replace("aaa", "aa", "b"), "ba");
    // Searching for nothing changes nothing. Treating it as a match at every position would insert
    // text between all letters or loop without end.
    EXPECT_EQ(Engine::Replace("abc", "", "x"), "abc");
}

// Surrounding white space and one leading sign are accepted; a fraction, a second sign, a gap
// after the sign, a hex prefix or trailing letters refuse the whole text. The limits are tested on
// both sides, 2147483647 passing and 2147483648 failing rather than wrapping to a negative number.
TEST(StringUtilTest, IntegersParseWholeDecimalTextOnly) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},         {" -7 ", true, -7},     {"+5", true, 5},           {"", false, 0},
        {"1.5", false, 0},        {"12a", false, 0},      {"+-1", false, 0},         {"- 1", false, 0},
        {"2147483647", true, 2147483647},                 {"2147483648", false, 0},  {"-2147483648", true, -2147483648LL},
        {"0x10", false, 0},       {"\t9\n", true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 123 stands for the caller's earlier value, which has to survive a refused parse. No row
        // expects it as a result, so a stray write would show.
        std::int32_t v = 123;
        EXPECT_EQ(Engine::TryParseInt(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 123);
    }
    std::int64_t big = 0;
    EXPECT_TRUE(Engine::TryParseInt64("621355968000000000", big));
    EXPECT_EQ(big, 621355968000000000LL);
    // One above the largest signed 64-bit value, so it has to be refused.
    EXPECT_FALSE(Engine::TryParseInt64("9223372036854775808", big));
}

TEST(StringUtilTest, FloatsAndFlagsParseAsTablesWriteThem) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Too small and too large are treated differently: 1e-400 is accepted and becomes 0, while
    // 1e400 is refused. A decimal comma, hex notation and the words inf and nan are refused too,
    // and so is an exponent without digits on either side of the e.
    const Case cases[] = {
        {"1.5", true, 1.5},   {"-.5", true, -0.5},  {"3.", true, 3.0},    {"2e-3", true, 0.002}, {" 7 ", true, 7.0},
        {"+1E2", true, 100.}, {"1e-400", true, 0.}, {"1e400", false, 0.}, {"inf", false, 0.},    {"nan", false, 0.},
        {"1,5", false, 0.},   {".", false, 0.},     {"e5", false, 0.},    {"1e", false, 0.},     {"0x1p3", false, 0.},
        {"", false, 0.},
        // Out of range without the exponent's sign telling which way: the digits decide.
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         true, 0.},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000e-10",
         false, 0.},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 9 plays the part of the earlier value, as no row parses to it. A refused text must leave
        // it in place.
        double d = 9.;
        EXPECT_EQ(Engine::TryParseDouble(c.text, d), c.ok);
        EXPECT_EQ(d, c.ok ? c.value : 9.);
    }
    struct Magnitude {
        const char* text;
        long value;
    };
    // The result is the power of ten of the first nonzero digit. "-0.00012" is -1.2e-4 and gives
    // -4; "120e-5" is 1.2e-3 and gives -3. A huge exponent comes out as 1,000,000 here instead of
    // its own value, which keeps the sum of digits and exponent from overflowing.
    const Magnitude magnitudes[] = {{"-0.00012", -4}, {"1.5e300", 300}, {"+42", 1},     {"0.5", -1},
                                    {"120e-5", -3},   {"1e99999999", 1'000'000}};
    for (const Magnitude& c : magnitudes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Engine::DecimalMagnitude(c.text), c.value);
    }

    float f = 0.f;
    EXPECT_TRUE(Engine::TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // The text fits a double but exceeds the largest float, about 3.4e38, so the float parser
    // needs a range check of its own.
    EXPECT_FALSE(Engine::TryParseFloat("1e39", f));  // beyond float

    struct Flag {
        const char* text;
        bool ok;
        bool value;
    };
    // Numbers count as true when positive, so "2" is true and "-1" is a valid false. The words are
    // matched without regard to case or outer spaces, and other words are refused.
    const Flag flags[] = {{"1", true, true},     {"2", true, true},       {"0", true, false}, {"-1", true, false},
                          {"true", true, true},  {" TRUE ", true, true},  {"False", true, false},
                          {"yes", false, false}, {"", false, false}};
    for (const Flag& c : flags) {
        SCOPED_TRACE(c.text);
        bool b = false;
        EXPECT_EQ(Engine::TryParseBool(c.text, b), c.ok);
        EXPECT_EQ(b, c.value);
    }
}

TEST(StringUtilTest, Utf8RoundTripsCjkAndReplacesBadBytes) {
    const std::string name = "\xe5\x8b\x87\xe8\x80\x85 Lv.1 \xf0\x9f\x98\x80";  // 勇者 Lv.1 and an emoji
    std::u32string points = Engine::DecodeUtf8(name);
    EXPECT_EQ(points, (std::u32string{0x52c7, 0x8005, ' ', 'L', 'v', '.', '1', ' ', 0x1F600}));
    EXPECT_EQ(Engine::EncodeUtf8(points), name);
    // Counted in code points: two ideographs, a space, four characters of "Lv.1", another space
    // and the emoji make 9. UTF-16 needs a surrogate pair for the emoji, hence 10 on the next
    // line.
    EXPECT_EQ(Engine::Utf8Length(name), 9u);
    EXPECT_EQ(Engine::Utf16Length(name), 10u);
    EXPECT_TRUE(Engine::IsValidUtf8(name));
    EXPECT_EQ(Engine::Utf8Substring(name, 0, 2), "\xe5\x8b\x87\xe8\x80\x85");
    // Start and length are counted in code points too, so index 8 is the emoji and its four bytes
    // stay together. A start past the end gives empty text.
    EXPECT_EQ(Engine::Utf8Substring(name, 8), "\xf0\x9f\x98\x80");
    EXPECT_EQ(Engine::Utf8Substring(name, 20), "");

    struct Bad {
        const char* text;
        std::u32string points;
    };
    // In these rows each rejected byte yields its own U+FFFD, so the three bytes of an encoded
    // surrogate become three marks. Decoding resumes at the next byte, which is why the 'x' after
    // a stray 0x80 survives.
    const Bad bad[] = {
        {"a\xe5\x8b", {'a', 0xFFFD, 0xFFFD}},     // cut off
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},           // overlong slash
        {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
        {"\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // above U+10FFFF
        {"\x80x", {0xFFFD, 'x'}},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Engine::DecodeUtf8(c.text), c.points);
        EXPECT_FALSE(Engine::IsValidUtf8(c.text));
    }
    // Validity can't be judged by looking for U+FFFD in the decoded text, because the character
    // may be there in its own right.
    EXPECT_TRUE(Engine::IsValidUtf8("\xef\xbf\xbd"));  // a real U+FFFD
    // Encoding replaces what UTF-8 can't represent, a lone surrogate and a value above U+10FFFF,
    // with the three bytes of U+FFFD each.
    EXPECT_EQ(Engine::EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
