/*
 * Converts between stored texts and times, and compares times with the wall clock. PassSecond and
 * TicksToDateTime both read through TryReadTicks and turn empty or bad text into a long-ago value
 * instead of an error. The set of texts already warned about is shared by all callers and guarded
 * by its own lock.
 */
#include "framework/core/TimeHelper.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "framework/core/Log.h"

#include <mutex>
#include <unordered_set>

namespace Halvern {

namespace {

// The bad tick texts warned about so far; kept through static teardown.
struct WarnedTexts {
    std::mutex lock;
    std::unordered_set<std::string> texts;
};
WarnedTexts& Warned() {
    static auto* s_Warned = new WarnedTexts();
    return *s_Warned;
}

}  // namespace

void TimeHelper::ForgetWarningsForTest() {
    std::lock_guard lock(Warned().lock);
    Warned().texts.clear();
}

bool TimeHelper::TryReadTicks(std::string_view text, std::int64_t& ticks) {
    // On an out-of-range number the result is false but ticks already holds that number, so
    // callers must not use it then.
    if (Engine::TryParseInt64(text, ticks) && ticks >= 0 && ticks <= Engine::kMaxDateTimeTicks) return true;
    // A stored text is checked again and again (every remote-config check): one warning
    // for each bad text, not one per check.
    {
        std::lock_guard lock(Warned().lock);
        // emplace reports false for a text already in the set. The block ends before the log call,
        // so logging runs without the lock.
        if (!Warned().texts.emplace(text).second) return false;
    }
    Log::w("Stored time \"{0}\" is not a tick count; it counts as long ago.", text);
    return false;
}

std::int64_t TimeHelper::PassSecond(std::string_view target) {
    std::int64_t ticks = 0;
    // Empty text skips the reader and so gives the long-ago result without a warning.
    if (target.empty() || !TryReadTicks(target, ticks)) return kLongAgoSeconds;
    // Integer division drops the fraction: 15,000,000 ticks of 100 ns give 1 second. A target in
    // the future gives zero or a negative count.
    return (Engine::WallClock::NowTicks() - ticks) / Engine::kTicksPerSecond;
}

Engine::DateTime TimeHelper::TicksToDateTime(std::string_view target) {
    std::int64_t ticks = 0;
    if (target.empty() || !TryReadTicks(target, ticks)) return Engine::DateTime::MinValue();
    return Engine::DateTime(ticks);
}

std::string TimeHelper::ToTicksText(Engine::DateTime moment) { return std::to_string(moment.Ticks()); }

// Positive while the target lies ahead, negative once it has passed; GetPastTime has the opposite
// sign.
Engine::TimeSpan TimeHelper::GetSurplusTime(Engine::DateTime targetTime) {
    return targetTime - Engine::WallClock::Now();
}

Engine::TimeSpan TimeHelper::GetPastTime(Engine::DateTime targetTime) {
    return Engine::WallClock::Now() - targetTime;
}

bool TimeHelper::IsToday(Engine::DateTime targetTime) { return targetTime.Date() == Engine::WallClock::Today(); }

bool TimeHelper::IsYesterday(Engine::DateTime targetTime) {
    const Engine::DateTime today = Engine::WallClock::Today();
    // The first test keeps AddDays(-1) from stepping below the smallest date.
    return today > Engine::DateTime::MinValue() && targetTime.Date() == today.AddDays(-1);
}

std::string TimeHelper::ToDateText(Engine::DateTime date) {
    return Engine::Format("{0:D4}-{1:D2}-{2:D2}", date.Year(), date.Month(), date.Day());
}

bool TimeHelper::TryParseDateText(std::string_view text, Engine::DateTime& date) {
    Engine::DateTime parsed;
    if (!Engine::DateTime::TryParse(text, parsed)) return false;
    // Written only on success, with the time of day dropped; a failed parse leaves the caller's
    // date as it was.
    date = parsed.Date();
    return true;
}

}  // namespace Halvern
