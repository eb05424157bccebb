/*
 * Turns durations in seconds and small day numbers into display text. The duration methods other
 * than FormatTime split the value with Units, then choose a layout by the largest unit that is not
 * zero. Words are fetched through GetText at each call and not cached, so a newly installed lookup
 * affects the next text produced. That lookup is the one piece of state the methods share.
 */
#include "framework/core/DateFormatHelper.h"

#include "engine/base/Format.h"

#include <array>
#include <atomic>

namespace Halvern {
namespace {

std::atomic<DateFormatHelper::TextLookup> s_TextLookup{nullptr};

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

// Days, hours, minutes and seconds of a duration, each below its next unit.
struct Units {
    std::int64_t d, h, m, s;
    // Each remainder removes the larger units before the division: 93784 gives d 1, h 2, m 3, s 4.
    // The value should be zero or more, because / and % carry a negative sign into the parts.
    explicit Units(std::int64_t t) : d(t / kDay), h(t % kDay / kHour), m(t % kHour / kMinute), s(t % kMinute) {}
};

constexpr std::array<std::string_view, 10> kNumberWords = {"One", "Two",   "Three", "Four", "Five",
                                                           "Six", "Seven", "Eight", "Nine", "Ten"};

}  // namespace

void DateFormatHelper::SetTextLookup(TextLookup lookup) { s_TextLookup.store(lookup); }

std::string DateFormatHelper::GetText(std::string_view key) {
    // Loaded once, so the null test and the call use the same pointer even if the lookup is
    // replaced in between.
    const TextLookup lookup = s_TextLookup.load();
    return lookup ? lookup(key) : std::string(key);
}

std::string DateFormatHelper::FormatTime(int seconds, bool showHour) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    // 125 seconds give "02:05", or "00:02:05" with showHour.
    if (hours != 0 || showHour) return Engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, secs);
    return Engine::Format("{0:D2}:{1:D2}", minutes, secs);
}

std::string DateFormatHelper::FormatMaxUnitTimeOutTwo(std::int64_t t) {
    const Units u(t);
    // For whole seconds this means one day or more: 86400 gives "1:00".
    if (t > kDay - 1) return Engine::Format("{0}:{1:D2}", u.d, u.h);
    // The text does not show which units it holds: 3660 (hours and minutes) and 61 (minutes and
    // seconds) both give "01:01".
    if (t % kDay >= kHour) return Engine::Format("{0:D2}:{1:D2}", u.h, u.m);
    return Engine::Format("{0:D2}:{1:D2}", u.m, u.s);
}

std::string DateFormatHelper::FormatMaxUnitDayOutOne(std::int64_t t) {
    const Units u(t);
    // Smaller units are cut off, not rounded: 172799, one second short of two days, still shows 1
    // day.
    if (t > kDay - 1) return Engine::Format("{0}{1}", u.d, GetText("Day"));
    if (t % kDay >= kHour) return Engine::Format("{0}{1}", u.h, GetText("Hours"));
    if (t % kHour >= kMinute) return Engine::Format("{0}{1}", u.m, GetText("Minute"));
    return Engine::Format("{0}{1}", u.s, GetText("Second"));
}

namespace {

// The two largest units with their words, in the given layout.
std::string TwoUnits(std::int64_t t, std::string_view layout, std::string_view hoursKey) {
    // The layout takes number, word, number, word. The second unit is written even when zero, so
    // 86400 gives "1Day0Hours" with the bare keys, and 45 gives "0Minute45Second".
    const Units u(t);
    if (t > kDay - 1) {
        return Engine::Format(layout, u.d, DateFormatHelper::GetText("Day"), u.h, DateFormatHelper::GetText(hoursKey));
    }
    if (t % kDay >= kHour) {
        return Engine::Format(layout, u.h, DateFormatHelper::GetText(hoursKey), u.m, DateFormatHelper::GetText("Minute"));
    }
    return Engine::Format(layout, u.m, DateFormatHelper::GetText("Minute"), u.s, DateFormatHelper::GetText("Second"));
}

}  // namespace

std::string DateFormatHelper::FormatMaxUnitDayOutTwo(std::int64_t t) { return TwoUnits(t, "{0}{1}{2}{3}", "Hours"); }

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwo(std::int64_t t) {
    // Colours the two numbers and leaves the words plain, whereas the Ex variant puts one colour
    // around the whole text.
    return TwoUnits(t, "[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", "Hours");
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(std::int64_t t) {
    return TwoUnits(t, "[a1ee3e]{0}{1}{2}{3}[-]", "HoursEx");
}

std::string DateFormatHelper::FormatRemainTime(std::int64_t t) {
    const Units u(t);
    // Fetched up front because every branch ends with the seconds.
    const std::string second = GetText("Second");
    if (t > kDay - 1) {
        // Zero units in the middle stay: 86405 gives "1Day0HoursEx0Minute5Second" with the bare
        // keys.
        return Engine::Format("{0}{1}{2}{3}{4}{5}{6}{7}", u.d, GetText("Day"), u.h, GetText("HoursEx"), u.m,
                              GetText("Minute"), u.s, second);
    }
    if (t % kDay >= kHour) {
        return Engine::Format("{0}{1}{2}{3}{4}{5}", u.h, GetText("HoursEx"), u.m, GetText("Minute"), u.s, second);
    }
    if (t % kHour < kMinute) return Engine::Format("{0}{1}", u.s, second);
    return Engine::Format("{0}{1}{2}{3}", u.m, GetText("Minute"), u.s, second);
}

std::string DateFormatHelper::FormatCaseOneToTen(int dayNum) {
    if (dayNum < 1 || dayNum > 10) return {};
    return GetText(kNumberWords[static_cast<std::size_t>(dayNum - 1)]);
}

std::string DateFormatHelper::FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) return FormatCaseOneToTen(dayNum);
    const int units = dayNum % 10;
    // 11 to 19 are the word for ten plus the unit: 15 gives "TenFive" with the bare keys.
    if (dayNum < 20) return FormatCaseOneToTen(10) + FormatCaseOneToTen(units);
    // A zero unit becomes ten, as zero has no word: 20 gives "TwoTen" and 25 "TwoFive". Both words
    // exist up to 109, where dayNum / 10 is still 10.
    return FormatCaseOneToTen(dayNum / 10) + FormatCaseOneToTen(units == 0 ? 10 : units);
}

std::string DateFormatHelper::FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return GetText("UI_Summon_Today");
    if (dayNum == 2) return GetText("UI_Summon_Tomorrow");
    // The looked-up text is itself the format and needs a {0} for the words; dayNum 3 inserts the
    // word for two.
    return Engine::Format(GetText("UI_Summon_Days"), FormatCaseDayNum(dayNum - 1));
}

}  // namespace Halvern
