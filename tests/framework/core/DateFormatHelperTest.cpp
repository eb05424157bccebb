/*
 * Pins the exact text that DateFormatHelper gives for chosen second counts and day numbers. The
 * fixture installs a lookup that wraps a key in angle brackets, so an expected string shows both
 * the numbers and the unit keys that were asked for. That lookup is static state, so it is set
 * before each fixture test and cleared afterwards. Each table calls the formatters while its array
 * is being built, which happens in the test body and therefore after SetUp.
 */
#include "framework/core/DateFormatHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

// A language table stand-in: unit words in brackets, so the tests see which key was asked.
std::string Bracketed(std::string_view key) {
    // The one key that answers with a placeholder, so a test can see where the day word is
    // inserted.
    if (key == "UI_Summon_Days") return "in {0} days";
    return std::string("<").append(key) + ">";
}

class DateFormatHelperTest : public ::testing::Test {
protected:
    void SetUp() override { DateFormatHelper::SetTextLookup(&Bracketed); }
    void TearDown() override { DateFormatHelper::SetTextLookup(nullptr); }
};

TEST_F(DateFormatHelperTest, ClockTexts) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // 125 s is 2 min 5 s; the true flag keeps the hour field even at zero. Hours never roll over
    // into days here, hence 125:01:01. The two-unit form drops what lies below its second unit:
    // 90061 s is 1 day, 1 h, 1 min, 1 s and gives 1:01, while 86399 s stays 23:59 and is not
    // rounded up to a day.
    const Case cases[] = {
        {DateFormatHelper::FormatTime(125, false), "02:05"},
        {DateFormatHelper::FormatTime(125, true), "00:02:05"},
        {DateFormatHelper::FormatTime(3600, false), "01:00:00"},
        {DateFormatHelper::FormatTime(125 * 3600 + 61, false), "125:01:01"},
        {DateFormatHelper::FormatTime(0, false), "00:00"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(90061), "1:01"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(3725), "01:02"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(59), "00:59"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(86400), "1:00"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(86399), "23:59"},
        {DateFormatHelper::FormatMaxUnitTimeOutTwo(12 * 86400 + 5 * 3600), "12:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST_F(DateFormatHelperTest, UnitTexts) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // FormatRemainTime starts at the largest unit that is not zero and then keeps the smaller
    // ones, so 60 s still shows 0 seconds. The one-unit form cuts: 3599 s is 59 minutes, not an
    // hour.
    const Case cases[] = {
        {DateFormatHelper::FormatMaxUnitDayOutOne(3599), "59<Minute>"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(90061), "1<Day>"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(7200), "2<Hours>"},
        {DateFormatHelper::FormatMaxUnitDayOutOne(59), "59<Second>"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(90061), "1<Day>1<Hours>"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(3725), "1<Hours>2<Minute>"},
        {DateFormatHelper::FormatMaxUnitDayOutTwo(61), "1<Minute>1<Second>"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwo(3725), "[a1ee3e]1[-]<Hours>[a1ee3e]2[-]<Minute>"},
        {DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(3725), "[a1ee3e]1<HoursEx>2<Minute>[-]"},
        {DateFormatHelper::FormatRemainTime(61), "1<Minute>1<Second>"},
        {DateFormatHelper::FormatRemainTime(60), "1<Minute>0<Second>"},
        {DateFormatHelper::FormatRemainTime(59), "59<Second>"},
        {DateFormatHelper::FormatRemainTime(3725), "1<HoursEx>2<Minute>5<Second>"},
        {DateFormatHelper::FormatRemainTime(90061), "1<Day>1<HoursEx>1<Minute>1<Second>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST_F(DateFormatHelperTest, DayNumbers) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Numbers outside 1 to 10 give an empty text in the first function. FormatDateDayNum counts
    // today as day 1, so 4 is three days ahead and reads "in <Three> days".
    const Case cases[] = {
        {DateFormatHelper::FormatCaseOneToTen(1), "<One>"},
        {DateFormatHelper::FormatCaseOneToTen(10), "<Ten>"},
        {DateFormatHelper::FormatCaseOneToTen(0), ""},
        {DateFormatHelper::FormatCaseOneToTen(11), ""},
        {DateFormatHelper::FormatCaseDayNum(0), ""},
        {DateFormatHelper::FormatCaseDayNum(7), "<Seven>"},
        {DateFormatHelper::FormatCaseDayNum(13), "<Ten><Three>"},
        {DateFormatHelper::FormatCaseDayNum(20), "<Two><Ten>"},
        {DateFormatHelper::FormatCaseDayNum(34), "<Three><Four>"},
        {DateFormatHelper::FormatDateDayNum(1), "<UI_Summon_Today>"},
        {DateFormatHelper::FormatDateDayNum(2), "<UI_Summon_Tomorrow>"},
        {DateFormatHelper::FormatDateDayNum(4), "in <Three> days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(DateFormatHelperLookupTest, WithoutALanguageTableTheKeysStandForThemselves) {
    DateFormatHelper::SetTextLookup(nullptr);
    EXPECT_EQ(DateFormatHelper::FormatMaxUnitDayOutTwo(3725), "1Hours2Minute");
    // The key itself has no {0}, so the day number has nowhere to go and the key comes back
    // unchanged.
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(5), "UI_Summon_Days");
}

}  // namespace
}  // namespace Halvern
