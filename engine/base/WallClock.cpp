/*
 * Supplies the current UTC and local time in ticks, from the system or from test overrides. Local
 * time is UTC plus the offset found for that moment, and ToUtc reverses this by estimating the
 * moment first. Each override is a value and a flag, written in that order and read in the reverse
 * order, so a reader that sees the flag also sees the value.
 */
#include "engine/base/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Engine {

namespace {

// Test overrides. The flags are published after their values (release / acquire).
std::atomic<bool> s_IsNowSet{false};
std::atomic<std::int64_t> s_NowTicks{0};
std::atomic<bool> s_IsOffsetSet{false};
std::atomic<std::int64_t> s_OffsetTicks{0};

std::int64_t RealUtcTicks() {
    // Nanoseconds since 1970 divided by 100 give ticks, which are then shifted to the year-1
    // origin.
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Rounds down where plain division truncates toward zero: one tick before 1970 gives second
    // -1, not 0.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t WallClock::UtcNowTicks() {
    if (s_IsNowSet.load(std::memory_order_acquire)) return s_NowTicks.load(std::memory_order_relaxed);
    return RealUtcTicks();
}

std::int64_t WallClock::NowTicks() {
    std::int64_t utc = UtcNowTicks();
    return utc + LocalOffsetTicks(utc);
}

std::int64_t WallClock::LocalOffsetTicks(std::int64_t utcTicks) {
    if (s_IsOffsetSet.load(std::memory_order_acquire)) return s_OffsetTicks.load(std::memory_order_relaxed);
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    // If the zone lookup fails, local time equals UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

DateTime WallClock::ToUtc(DateTime local) {
    // The offset of the moment the local time names; a second pass settles times next to a zone change.
    std::int64_t guess = local.Ticks() - LocalOffsetTicks(local.Ticks());
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 is first looked up as
    // 01:30 UTC, giving +2 and a guess of 23:30; the offset there is +1, so the result is 00:30
    // UTC.
    return local.AddTicks(-LocalOffsetTicks(guess));
}

void WallClock::SetNowForTest(std::int64_t utcTicks) {
    s_NowTicks.store(utcTicks, std::memory_order_relaxed);
    s_IsNowSet.store(true, std::memory_order_release);
}

void WallClock::AdvanceForTest(double seconds) {
    if (!s_IsNowSet.load(std::memory_order_acquire)) SetNowForTest(RealUtcTicks());
    // An atomic add, so concurrent advances all count; negative seconds move the clock back.
    s_NowTicks.fetch_add(TimeSpan::UnitsToTicks(seconds, kTicksPerSecond), std::memory_order_relaxed);
}

void WallClock::SetLocalOffsetForTest(std::int64_t offsetSeconds) {
    s_OffsetTicks.store(offsetSeconds * kTicksPerSecond, std::memory_order_relaxed);
    s_IsOffsetSet.store(true, std::memory_order_release);
}

void WallClock::ResetForTest() {
    // Clearing the flags is enough, as the old values are not read until a setter replaces them.
    s_IsNowSet.store(false, std::memory_order_release);
    s_IsOffsetSet.store(false, std::memory_order_release);
}

// Reports a frozen clock only; a fixed zone offset alone leaves it false.
bool WallClock::IsSetForTest() { return s_IsNowSet.load(std::memory_order_acquire); }

}  // namespace Engine
