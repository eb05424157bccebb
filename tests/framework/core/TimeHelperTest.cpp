/*
 * Checks the helpers that turn stored tick texts and date texts into spans and dates relative to
 * the local now. The wall clock is frozen, with an offset that puts the local date one day ahead
 * of the UTC date, so a comparison made in UTC would fail. Tick texts that cannot be read fall
 * back to a long-ago value and warn once per text.
 */
#include "framework/core/TimeHelper.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

using Engine::DateTime;

// Local now is 1 March 2024, 00:30, eight hours ahead of UTC.
class TimeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The helper remembers which texts it has warned about, beyond a single test. Without
        // this, the warning counts would depend on the tests that ran before.
        TimeHelper::ForgetWarningsForTest();
        Engine::WallClock::SetLocalOffsetForTest(8 * 3600);
        // The clock is set in UTC: 16:30 on 29 February plus eight hours gives 00:30 on 1 March.
        Engine::WallClock::SetNowForTest(DateTime(2024, 2, 29, 16, 30, 0).Ticks());
    }
    void TearDown() override { Engine::WallClock::ResetForTest(); }

    static DateTime Now() { return Engine::WallClock::Now(); }
    Engine::LogCapture m_Log;
};

TEST_F(TimeHelperTest, PassSecondCountsWholeSecondsSinceTheStoredTicks) {
    struct Case {
        const char* name;
        std::string text;
        std::int64_t seconds;
    };
    // Fractions are cut towards zero on both sides: 90.5 gives 90, and 10.7 ahead gives -10, not
    // -11. Blanks around the number are accepted, and an empty text counts as long ago.
    const Case cases[] = {
        {"90.5 s ago", std::to_string(Now().AddSeconds(-90.5).Ticks()), 90},
        {"now", TimeHelper::ToTicksText(Now()), 0},
        {"ahead", std::to_string(Now().AddSeconds(10.7).Ticks()), -10},
        {"with blanks", std::string(" ").append(std::to_string(Now().AddSeconds(-5).Ticks())).append(" "), 5},
        {"empty", "", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeHelper::PassSecond(c.text), c.seconds);
    }
    // An empty text is a normal state, not a broken one, so it gives no warning.
    EXPECT_EQ(m_Log.Count(Engine::LogKind::kWarning), 0);
}

TEST_F(TimeHelperTest, AnUnreadableTickTextCountsAsLongAgoWithOneWarning) {
    // In turn: trailing letters, a fraction, a negative number, a number too big for 64 bits, and
    // one that fits 64 bits but is out of range for a date.
    const std::string bad[] = {"12abc", "1.5", "-1", "99999999999999999999", "3155378976000000000"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        m_Log.Clear();
        for (int check = 0; check < 3; ++check) {
            EXPECT_EQ(TimeHelper::PassSecond(text), TimeHelper::kLongAgoSeconds);
            EXPECT_EQ(TimeHelper::TicksToDateTime(text), DateTime::MinValue());
        }
        // Six calls per text, three to each function, share a single warning.
        EXPECT_EQ(m_Log.Count(Engine::LogKind::kWarning), 1) << "one warning, not one per check";
    }
    EXPECT_EQ(TimeHelper::TicksToDateTime(""), DateTime::MinValue());
    EXPECT_EQ(TimeHelper::TicksToDateTime(std::to_string(DateTime(2020, 5, 6).Ticks())), DateTime(2020, 5, 6));
}

TEST_F(TimeHelperTest, TodayAndYesterdayCompareTheWholeDate) {
    struct Case {
        const char* name;
        DateTime date;
        bool today;
        bool yesterday;
    };
    // The dates one month and one year back share the day number with today, so comparing only the
    // day would pass them wrongly.
    const Case cases[] = {
        {"today, early", DateTime(2024, 3, 1, 0, 0, 0), true, false},
        {"today, late", DateTime(2024, 3, 1, 23, 59, 59), true, false},
        {"yesterday across the month (leap day)", DateTime(2024, 2, 29, 12, 0, 0), false, true},
        {"same day a month before", DateTime(2024, 2, 1), false, false},
        {"same day a year before", DateTime(2023, 3, 1), false, false},
        {"the last of a month a year before", DateTime(2023, 2, 28), false, false},
        {"tomorrow", DateTime(2024, 3, 2), false, false},
        {"never", DateTime::MinValue(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeHelper::IsToday(c.date), c.today);
        EXPECT_EQ(TimeHelper::IsYesterday(c.date), c.yesterday);
    }
    Engine::WallClock::SetNowForTest(DateTime(2025, 1, 1, 2, 0, 0).Ticks());  // 10:00 local, new year
    // Day, month and year all change between the two dates here.
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2024, 12, 31, 23, 0, 0)));
}

TEST_F(TimeHelperTest, SpansToAndFromNow) {
    // The surplus is the date minus now, the past time is now minus the date: five minutes ahead
    // give 300 and -300.
    EXPECT_EQ(TimeHelper::GetSurplusTime(Now().AddMinutes(5)).TotalSeconds(), 300.0);
    EXPECT_EQ(TimeHelper::GetPastTime(Now().AddMinutes(5)).TotalSeconds(), -300.0);
}

TEST_F(TimeHelperTest, StoredDatesUseOneFixedForm) {
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 1, 13, 5, 9), "2024-03-01"},
        {DateTime(999, 12, 31), "0999-12-31"},
        {DateTime(2024, 2, 29), "2024-02-29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeHelper::ToDateText(c.date), c.text);
        DateTime back;
        ASSERT_TRUE(TimeHelper::TryParseDateText(c.text, back));
        // The text carries no time of day, so the way back gives midnight of the same date.
        EXPECT_EQ(back, c.date.Date());
    }
    // Other layouts are refused, and so is 2024-02-30, which has the right form but names no real
    // day.
    for (const char* text : {"3/1/2024", "01.03.2024", "2024-02-30", "", "yesterday"}) {
        SCOPED_TRACE(text);
        DateTime back;
        EXPECT_FALSE(TimeHelper::TryParseDateText(text, back));
    }
}

}  // namespace
}  // namespace Halvern
