#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

namespace Engine {

// Ticks of 1970-01-01 00:00:00 counted from 0001-01-01 00:00:00.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ENGINE_ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

// A calendar moment: 100-ns ticks since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, without a zone (WallClock gives local and UTC ones). Value type; any thread.
// Arithmetic saturates at 0001-01-01 and 9999-12-31 instead of failing.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks)
        : m_Ticks(ticks < 0 ? 0 : (ticks > kMaxDateTimeTicks ? kMaxDateTimeTicks : ticks)) {}
    // Throws ArgumentOutOfRangeException for a field outside the calendar (month 13, 30 February).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTime& out);
    static DateTime FromUnixMilliseconds(std::int64_t ms) { return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond); }
    static DateTime FromUnixSeconds(std::int64_t seconds) { return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond); }
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxDateTimeTicks); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

    // --- fields
    [[nodiscard]] constexpr std::int64_t Ticks() const { return m_Ticks; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    [[nodiscard]] int Millisecond() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }
    [[nodiscard]] Engine::DayOfWeek DayOfWeek() const;
    [[nodiscard]] int DayOfYear() const;  // 1..366
    [[nodiscard]] DateTime Date() const { return DateTime(m_Ticks - m_Ticks % kTicksPerDay); }  // midnight
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % kTicksPerDay); }
    // Whole units since 1970-01-01 of the same zone, truncated toward zero.
    [[nodiscard]] std::int64_t ToUnixMilliseconds() const { return (m_Ticks - kUnixEpochTicks) / kTicksPerMillisecond; }
    [[nodiscard]] std::int64_t ToUnixSeconds() const { return (m_Ticks - kUnixEpochTicks) / kTicksPerSecond; }

    // --- arithmetic (fractions rounded to the nearest tick)
    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    [[nodiscard]] DateTime AddMilliseconds(double ms) const { return AddUnits(ms, kTicksPerMillisecond); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return AddUnits(seconds, kTicksPerSecond); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddUnits(minutes, kTicksPerMinute); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddUnits(hours, kTicksPerHour); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddUnits(days, kTicksPerDay); }
    // Calendar months; the day is clamped to the target month (31 March + 1 month = 30 April).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // --- text: "2024-02-29 13:05:09"; TryParse reads that form, the date alone, or with 'T'
    // between date and time and optional milliseconds ("2024-02-29T13:05:09.250").
    [[nodiscard]] std::string ToString() const;
    static bool TryParse(std::string_view text, DateTime& out);

private:
    void GetDate(int& year, int& month, int& day) const;
    [[nodiscard]] DateTime AddUnits(double value, std::int64_t unit) const {
        return AddTicks(TimeSpan::UnitsToTicks(value, unit));
    }

    std::int64_t m_Ticks = 0;
};

}  // namespace Engine
