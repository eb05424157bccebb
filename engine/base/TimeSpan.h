/*
 * Stores a length of time as one signed 64-bit tick count and converts it to and from ordinary
 * units. The From functions all pass through UnitsToTicks, which does the rounding and limiting
 * once, while the part and Total getters derive their results from the tick count on each call.
 * Nothing else is stored, so comparison and arithmetic work on that integer alone.
 */
#pragma once

#include <compare>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

constexpr std::int64_t kTicksPerMillisecond = 10'000;  // one tick is 100 ns
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// 864,000,000,000 ticks, past the 32-bit range, so the whole chain is computed in int64.
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed duration in 100-ns ticks. Parts (Days() .. Milliseconds()) are truncated toward zero
// and carry the sign of the whole; Total...() are fractional.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    // Fractional amounts are rounded to the nearest tick (saturating).
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, kTicksPerMillisecond); }

    [[nodiscard]] constexpr std::int64_t Ticks() const { return m_Ticks; }
    // The largest int64 tick count is about 10.7 million days, so the cast to int fits.
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // Whole hours first, then the remainder within a day: -36 hours gives Days() -1 and Hours()
    // -12.
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }
    // The tick count converts to double exactly up to 2^53 ticks, about 28 years; longer spans may
    // lose the last ticks.
    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(m_Ticks) / kTicksPerMillisecond;
    }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_Ticks + o.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_Ticks - o.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    // Compares ticks, so FromSeconds(60) equals FromMinutes(1).
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Rounds value * unit ticks to the nearest tick, saturating at the int64 range.
    static std::int64_t UnitsToTicks(double value, std::int64_t unit) {
        double ticks = value * static_cast<double>(unit);
        // Slightly below the int64 maximum of about 9.22e18, so whatever passes both limit checks
        // fits the result of llround.
        constexpr double kLimit = 9.2e18;
        // Must come before llround: NaN fails both limit comparisons and would reach it.
        if (std::isnan(ticks)) return 0;
        if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
        if (ticks <= -kLimit) return std::numeric_limits<std::int64_t>::min();
        // Halves go away from zero: 2.5 ticks becomes 3, and -2.5 becomes -3.
        return std::llround(ticks);
    }

private:
    static TimeSpan FromUnits(double value, std::int64_t unit) { return TimeSpan(UnitsToTicks(value, unit)); }

    std::int64_t m_Ticks = 0;
};

}  // namespace Engine
