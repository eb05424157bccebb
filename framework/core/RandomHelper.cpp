#include "framework/core/RandomHelper.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Halvern {

namespace {

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;
// Ticks between 1 January of year 1 and the Unix epoch.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;

// The state steps in unsigned arithmetic so the 32-bit wrap is defined.
int Step(int state) {
    return static_cast<int>(static_cast<std::uint32_t>(state) * kMultiplier + kIncrement);
}

// The integer the range draws reduce: never negative, below 2^31.
std::uint32_t Mix(int state) {
    return static_cast<std::uint32_t>(state ^ (state >> 15));
}

// Upper 16 bits of the state as a fraction of 65535, in single precision.
float Unit(int state) {
    const float n = static_cast<float>(static_cast<std::uint32_t>(state) >> 16);
    return RandomHelper::precisionFactor * n;
}

int LowBits(std::int64_t ticks) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
}

}  // namespace

int RandomHelper::seed = LowBits(RandomHelper::LocalNowTicks());

int RandomHelper::CalSeed(int value) { return Step(value); }

void RandomHelper::SeedFromTicks(std::int64_t ticks) { seed = LowBits(ticks); }

void RandomHelper::SeedFromClock() { SeedFromTicks(LocalNowTicks()); }

std::int64_t RandomHelper::LocalNowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::int64_t utcTicks =
        std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() + kTicksAtUnixEpoch;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return utcTicks + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

int RandomHelper::Range(int min, int max) {
    seed = Step(seed);
    if (min >= max) return min;
    // The width is taken exactly: ranges wider than 2^31 - 1 must not wrap.
    const std::uint32_t width = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<int>(static_cast<std::uint32_t>(min) + Mix(seed) % width);
}

std::int64_t RandomHelper::Range(std::int64_t min, std::int64_t max) {
    seed = Step(seed);
    if (min >= max) return min;
    const std::uint64_t width = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Mix(seed) % width);
}

float RandomHelper::Range(float min, float max) {
    seed = Step(seed);
    if (!(min < max)) return min;
    // Each product and the sum round to single precision in this order; no fused steps.
    const float unit = Unit(seed);
    const float width = max - min;
    if (std::isinf(width) && std::isfinite(min) && std::isfinite(max)) {
        // Bounds whose distance overflows a float: blend them instead, so the
        // draw stays inside the range rather than turning into infinity.
        const float low = min * (1.0f - unit);
        const float high = max * unit;
        const float blended = low + high;
        return blended < min ? min : (blended > max ? max : blended);
    }
    const float offset = width * unit;
    return min + offset;
}

namespace {

// Draws from a given state and puts the shared state back afterwards.
template <typename T>
T DrawFromSeed(T min, T max, int fromSeed) {
    const int saved = RandomHelper::seed;
    RandomHelper::seed = fromSeed;
    const T value = RandomHelper::Range(min, max);
    RandomHelper::seed = saved;
    return value;
}

}  // namespace

int RandomHelper::Range(int min, int max, int fromSeed) { return DrawFromSeed(min, max, fromSeed); }

float RandomHelper::Range(float min, float max, int fromSeed) { return DrawFromSeed(min, max, fromSeed); }

}  // namespace Halvern
