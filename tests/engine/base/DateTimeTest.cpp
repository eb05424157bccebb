/*
 * Checks the calendar type from both sides of its tick count: values are built from fields, Unix
 * time or text, and fields, differences and text are read back. One tick is 100 nanoseconds and
 * tick 0 is midnight on 0001-01-01. Results are compared with fixed tick counts, with a day-by-day
 * walk over four centuries, and with the limits, where arithmetic clamps instead of overflowing.
 * Refused fields make TryCreate return false but make the constructor throw. Each test builds its
 * own values, so their order does not matter.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/Exceptions.h"

namespace {

using Engine::DateTime;
using Engine::DayOfWeek;

TEST(DateTimeTest, UnixEpochConstant) {
    EXPECT_EQ(Engine::kUnixEpochTicks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), Engine::kUnixEpochTicks);
    // 1500 ms at 10,000 ticks per millisecond is 15,000,000 ticks past the epoch.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).Ticks(), Engine::kUnixEpochTicks + 15'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999).ToUnixMilliseconds(), 1999);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0);  // truncated toward zero
}

TEST(DateTimeTest, FieldsOfKnownDates) {
    struct Case {
        int year, month, day;
        std::int64_t dayTicks;  // ticks of midnight
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Several rows sit on the century rules: 1900 and 2100 have no 29 February, so 1 March is day
    // 31 + 28 + 1 = 60, the number that 29 February itself has in 1600 and 2000.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1600, 2, 29, 504645984000000000, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},  // 2000 is
        {2023, 12, 31, 638395776000000000, DayOfWeek::Sunday, 365},
        {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
        {2100, 3, 1, 662431392000000000, DayOfWeek::Monday, 60},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        // A time other than midnight shows that Date() strips it and that it does not leak into
        // the date fields.
        DateTime at(c.year, c.month, c.day, 13, 5, 9, 250);
        EXPECT_EQ(at.Date().Ticks(), c.dayTicks);
        EXPECT_EQ(at.Year(), c.year);
        EXPECT_EQ(at.Month(), c.month);
        EXPECT_EQ(at.Day(), c.day);
        EXPECT_EQ(at.Hour(), 13);
        EXPECT_EQ(at.Minute(), 5);
        EXPECT_EQ(at.Second(), 9);
        EXPECT_EQ(at.Millisecond(), 250);
        EXPECT_EQ(at.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(at.DayOfYear(), c.dayOfYear);
        // 13:05:09.250 is 47109.25 seconds; a quarter is exact in binary, so the doubles can be
        // compared for equality.
        EXPECT_EQ(at.TimeOfDay().TotalSeconds(), 13 * 3600 + 5 * 60 + 9.25);
    }
}

TEST(DateTimeTest, EveryDayOfFourCenturiesRoundTrips) {
    DateTime day(1599, 12, 31);
    int expectedDayOfYear = 365;
    // The Gregorian calendar repeats after 146,097 days (400 years). The extra 366 steps carry the
    // walk into 2000, with 2000-12-30 as the last day rebuilt.
    for (int i = 0; i < 146'097 + 366; ++i) {
        int y = day.Year(), m = day.Month(), d = day.Day();
        DateTime rebuilt;
        // ASSERT ends the walk at the first bad day, since one broken conversion could otherwise
        // report thousands of failures.
        ASSERT_TRUE(DateTime::TryCreate(y, m, d, 0, 0, 0, 0, rebuilt)) << day.ToString();
        ASSERT_EQ(rebuilt, day);
        ASSERT_EQ(day.DayOfYear(), expectedDayOfYear) << day.ToString();
        DateTime next = day.AddDays(1);
        // The expected number is counted along with the walk and restarts at 1 when the year
        // changes, so a year of the wrong length breaks the match.
        expectedDayOfYear = next.Year() != y ? 1 : expectedDayOfYear + 1;
        ASSERT_EQ(static_cast<int>(next.DayOfWeek()), (static_cast<int>(day.DayOfWeek()) + 1) % 7);
        day = next;
    }
}

TEST(DateTimeTest, InvalidFieldsAreRefused) {
    DateTime out(5);
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29, 0, 0, 0, 0, out));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 0, 0, 0, 0, out));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1, 0, 0, 0, 0, out));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1, 0, 0, 0, 0, out));
    // Hour 24 and millisecond 1000 are refused, not carried into the next larger field.
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24, 0, 0, 0, out));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 0, 1000, out));
    EXPECT_THROW(DateTime(2023, 2, 29), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 0), 0);
}

TEST(DateTimeTest, ArithmeticCrossesMonthsYearsAndSaturates) {
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.5).Millisecond(), 500);
    // 1e-7 seconds is one tick, the smallest step a value can hold.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e-7).Ticks() - DateTime(2024, 1, 1).Ticks(), 1);
    // February has no 31st, so the day clamps to the last one of the target month and the time of
    // day is kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    // Results beyond either end of the range stop at MaxValue() or MinValue(); they neither wrap
    // nor throw.
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(2), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1).AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(9999, 1, 1).AddMonths(24), DateTime::MaxValue());
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1, 12, 0, 0)).TotalHours(), 12.0);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTimeTest, TextRoundTrips) {
    DateTime at(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(at.ToString(), "2024-02-29 13:05:09");
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParse(at.ToString(), parsed));
    EXPECT_EQ(parsed, at);
    EXPECT_TRUE(DateTime::TryParse("2024-02-29", parsed));
    EXPECT_EQ(parsed, DateTime(2024, 2, 29));
    EXPECT_TRUE(DateTime::TryParse("2024-02-29T13:05:09.250", parsed));
    EXPECT_EQ(parsed.Millisecond(), 250);
    for (const char* bad : {"", "2023-02-29", "2024-2-29", "2024-02-29 13:05", "2024-02-29 13:05:09x", "tomorrow"}) {
        SCOPED_TRACE(bad);
        // The odd start value of 7 ticks reveals a failed parse that writes to its output.
        DateTime untouched(7);
        EXPECT_FALSE(DateTime::TryParse(bad, untouched));
        EXPECT_EQ(untouched.Ticks(), 7);
    }
}

TEST(DateTimeTest, TimeSpanPartsCarryTheSign) {
    // The sum is -183845.5 seconds. Splitting it truncates toward zero, so each part is negative
    // and the parts add up to the whole again.
    Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(-(2 * 86400 + 3 * 3600 + 4 * 60 + 5.5));
    EXPECT_EQ(span.Days(), -2);
    EXPECT_EQ(span.Hours(), -3);
    EXPECT_EQ(span.Minutes(), -4);
    EXPECT_EQ(span.Seconds(), -5);
    EXPECT_EQ(span.Milliseconds(), -500);
    EXPECT_EQ(Engine::TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
}

}  // namespace
