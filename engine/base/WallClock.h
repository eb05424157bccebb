#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace Engine {

// The device's calendar clock in 100-ns ticks since 0001-01-01: UTC and local (UTC plus
// the machine's zone offset at that moment). Tests freeze it, move it and fix the zone
// offset, so nothing depends on the machine's zone or the real date; while it is set,
// local and UTC both follow it. Reads and test settings are safe from any thread.
class WallClock {
public:
    // --- now
    [[nodiscard]] static std::int64_t UtcNowTicks();
    [[nodiscard]] static std::int64_t NowTicks();  // local
    [[nodiscard]] static DateTime UtcNow() { return DateTime(UtcNowTicks()); }
    [[nodiscard]] static DateTime Now() { return DateTime(NowTicks()); }
    [[nodiscard]] static DateTime Today() { return Now().Date(); }  // local midnight

    // --- zones
    // Local minus UTC at that UTC moment (daylight saving included), in ticks.
    [[nodiscard]] static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
    [[nodiscard]] static DateTime ToLocal(DateTime utc) { return utc.AddTicks(LocalOffsetTicks(utc.Ticks())); }
    [[nodiscard]] static DateTime ToUtc(DateTime local);

    // --- tests
    // Freezes the clock at that UTC moment.
    static void SetNowForTest(std::int64_t utcTicks);
    // Moves the clock on (a clock not set yet is first frozen at the real now).
    static void AdvanceForTest(double seconds);
    // A fixed local offset from UTC instead of the machine's zone.
    static void SetLocalOffsetForTest(std::int64_t offsetSeconds);
    // Back to the real clock and the machine's zone.
    static void ResetForTest();
    [[nodiscard]] static bool IsSetForTest();
};

}  // namespace Engine
