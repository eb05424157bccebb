/*
 * Converts between the save's texts and clock values, and measures waits and days against the wall
 * clock. Reading has three outcomes: empty text fails quietly, unreadable text fails with a
 * warning, and the rest yields a value. TryGetSecondsLeft builds on TryReadMoment, so a damaged
 * wait end acts like no wait.
 */
#include "game/save/SaveTime.h"

#include "engine/base/TimeSpan.h"
#include "engine/base/WallClock.h"
#include "framework/core/Log.h"
#include "framework/core/TimeHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Fenmark::Game {

std::string SaveTime::NowText() { return MomentText(Engine::WallClock::Now()); }

std::string SaveTime::TextAfterSeconds(int seconds) { return MomentText(Engine::WallClock::Now().AddSeconds(seconds)); }

std::string SaveTime::MomentText(Engine::DateTime moment) { return moment.ToString(); }

bool SaveTime::TryReadMoment(std::string_view text, Engine::DateTime& moment) {
    if (text.empty()) return false;
    if (Engine::DateTime::TryParse(text, moment)) return true;
    Halvern::Log::w("Save: \"{0}\" is not a moment; no wait counts as running", text);
    return false;
}

bool SaveTime::TryGetSecondsLeft(std::string_view waitEnd, int& secondsLeft) {
    Engine::DateTime end;
    if (!TryReadMoment(waitEnd, end)) return false;
    // Division drops the fraction, so with 0.4 seconds left the result is already 0.
    const std::int64_t seconds = (end - Engine::WallClock::Now()).Ticks() / Engine::kTicksPerSecond;
    // A far-off date can exceed the 32-bit range, about 68 years in seconds, so the value is
    // clamped before the cast.
    secondsLeft = static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
    return true;
}

std::string SaveTime::TodayText() { return DayText(Engine::WallClock::Today()); }

std::string SaveTime::DayText(Engine::DateTime day) { return Halvern::TimeHelper::ToDateText(day); }

bool SaveTime::TryReadDay(std::string_view text, Engine::DateTime& day) {
    if (text.empty()) return false;
    if (Halvern::TimeHelper::TryParseDateText(text, day)) return true;
    Halvern::Log::w("Save: \"{0}\" is not a date", text);
    return false;
}

// Cutting the time of day makes this count dates, not 24-hour spans: 23:00 yesterday is 1 day ago
// even just after midnight.
int SaveTime::DaysSince(Engine::DateTime day) {
    return static_cast<int>((Engine::WallClock::Today() - day.Date()).Ticks() / Engine::kTicksPerDay);
}

}  // namespace Fenmark::Game
