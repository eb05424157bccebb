/*
 * Converts between calendar dates and a count of ticks since 0001-01-01, and parses and prints
 * them. A date is stored only as that count: DaysFromDate turns a date into a day number, GetDate
 * reverses it, and the calendar getters recompute the date on each call. Constructor and parser
 * both go through TryCreate, which does the range checks. Adding ticks or months stops at the
 * smallest or largest date instead of leaving the range of years 1 to 9999.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Engine {

namespace {

// Leap days are included: 400 years hold 97 of them (400 * 365 + 97), 100 years 24 and 4 years 1.
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;
constexpr int kDaysPerYear = 365;

// Days before each month, for common and leap years.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// The thirteenth entry is the length of the year, so the difference of two neighbours gives a
// month's length for December as well.
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Day number (0 = 0001-01-01) of a valid date.
std::int64_t DaysFromDate(int year, int month, int day) {
    // Counts 365 days for each full year before this one, plus their leap days, then the days
    // before the month. For 2000-03-01 that is 1999 * 365 + 499 - 19 + 4 = 730119, plus 60, giving
    // day 730179.
    const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    std::int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Reads exactly `count` digits at pos.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only after all digits were read; on failure it stays, though value may
    // hold part of the number.
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Writes straight into this object, so the constructor and TryCreate accept exactly the same
    // dates.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, *this)) {
        throw ArgumentOutOfRangeException(Format("no such date {0}-{1}-{2} {3}:{4}:{5}.{6}", year, month, day, hour,
                                                 minute, second, millisecond));
    }
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTime& out) {
    // The month is checked before DaysInMonth is asked, and out stays untouched when anything is
    // out of range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return false;
    }
    std::int64_t ticks = DaysFromDate(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                         minute * kTicksPerMinute + second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
    out = DateTime(ticks);
    return true;
}

// Years divisible by 100 are leap years only if 400 divides them too: 2000 is one, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    // An invalid month has 0 days, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

// Peels off whole cycles of 400, 100, 4 and 1 years, then looks up the month in what remains.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int n = static_cast<int>(m_Ticks / kTicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The 400th year's leap day makes the last of the four centuries one day longer. Day 146096
    // divides to 4 here, is held at 3, and comes out as 0400-12-31.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    // From here n is the day within the year, from 0. The search stops at the first month whose
    // end lies beyond n, so n = 31 gives month 2, day 1.
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    month = 1;
    while (n >= table[month]) ++month;
    day = n - table[month - 1] + 1;
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

// Day 0 gives (0 + 1) % 7 = 1, and the values run on from there, returning to 0 after 6.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((m_Ticks / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    const int* table = IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
    return table[m - 1] + d;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left instead of adding first, so the sum cannot overflow.
    if (ticks > kMaxDateTimeTicks - m_Ticks) return MaxValue();
    if (ticks < -m_Ticks) return MinValue();
    return DateTime(m_Ticks + ticks);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Counts months so that January of year 1 is 12 and December 9999 is 119999, which explains
    // the two limits below. The sum is 64-bit, so no int value of months overflows it.
    std::int64_t index = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    if (index < 12) return MinValue();
    if (index >= 10000 * 12) return MaxValue();
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    // A day the new month lacks becomes its last day: 2024-01-31 plus one month is 2024-02-29. The
    // time of day is kept.
    int day = std::min(d, DaysInMonth(year, month));
    return DateTime(DaysFromDate(year, month, day) * kTicksPerDay + m_Ticks % kTicksPerDay);
}

// Milliseconds are left out, so parsing this text back gives the time cut to whole seconds.
std::string DateTime::ToString() const {
    int y, m, d;
    GetDate(y, m, d);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buffer;
}

// Accepts a date alone, or a date and a time parted by a space or T, with optional milliseconds of
// exactly three digits. Anything left over, or a separator with no time after it, is refused, and
// out is then unchanged.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
        return false;
    }
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return false;
        ++pos;
        if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
            !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
            return false;
        }
        if (pos < text.size() && (!Expect(text, pos, '.') || !ReadDigits(text, pos, 3, ms))) return false;
        if (pos != text.size()) return false;
    }
    return TryCreate(year, month, day, hour, minute, second, ms, out);
}

}  // namespace Engine
