#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern {

// Dates kept as tick texts (100-ns units since 0001-01-01, decimal) and as date values:
// elapsed seconds since a stored moment, differences to now, same-day tests, and the one
// text form of stored dates. Now is the device's local date and time (Engine::WallClock).
// Stateless apart from the bad-text warning memory; any thread.
class TimeHelper {
public:
    TimeHelper() = delete;

    // Returned for an empty or unreadable tick text: a moment very long ago.
    static constexpr std::int64_t kLongAgoSeconds = 2147483647;

    // --- stored ticks
    // Whole seconds from the stored moment until now, truncated toward zero (negative when
    // it lies ahead). An empty text gives kLongAgoSeconds; so does a text that is not a tick
    // count, with one warning per such text.
    [[nodiscard]] static std::int64_t PassSecond(std::string_view target);
    // The moment of the stored ticks; the smallest date for an empty text and (warned) for
    // one that is not a tick count.
    [[nodiscard]] static Engine::DateTime TicksToDateTime(std::string_view target);
    // The tick text of a moment (what PassSecond and TicksToDateTime read).
    [[nodiscard]] static std::string ToTicksText(Engine::DateTime moment);

    // --- against now
    [[nodiscard]] static Engine::TimeSpan GetSurplusTime(Engine::DateTime targetTime);  // target - now
    [[nodiscard]] static Engine::TimeSpan GetPastTime(Engine::DateTime targetTime);     // now - target
    // Whole calendar dates are compared (year, month and day).
    [[nodiscard]] static bool IsToday(Engine::DateTime targetTime);
    [[nodiscard]] static bool IsYesterday(Engine::DateTime targetTime);

    // --- stored dates: "yyyy-MM-dd", the same on every device and in every language
    [[nodiscard]] static std::string ToDateText(Engine::DateTime date);
    // Reads that form (a time after it is ignored); false for anything else.
    [[nodiscard]] static bool TryParseDateText(std::string_view text, Engine::DateTime& date);

    // --- tests
    // Forgets which bad tick texts were warned about.
    static void ForgetWarningsForTest();

private:
    // False (warned once per text) when the text is not a tick count of the calendar.
    static bool TryReadTicks(std::string_view text, std::int64_t& ticks);
};

}  // namespace Halvern
