/*
 * Checks the wall clock, which follows the machine until a test sets or advances it. UTC is the
 * stored time, and local time is derived by adding the zone offset, so moving either one shows in
 * Now and Today. All of it is static state, and the fixture resets it after each test so that a
 * frozen time can't leak into the next.
 */
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::ResetForTest(); }
};

TEST_F(WallClockTest, SetClockDrivesUtcAndLocal) {
    // The offset is given in seconds. Eight hours after 20:00 on 28 February is 04:00 on the 29th,
    // so Today must follow the local date and know the leap year.
    WallClock::SetLocalOffsetForTest(8 * 3600);
    WallClock::SetNowForTest(DateTime(2024, 2, 28, 20, 0, 0).Ticks());
    EXPECT_TRUE(WallClock::IsSetForTest());
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 2, 28, 20, 0, 0));
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 2, 29, 4, 0, 0));
    EXPECT_EQ(WallClock::Today(), DateTime(2024, 2, 29));

    // The quarter second must survive as 250 ms. A day later, local time has crossed into March
    // while UTC is still on the 29th.
    WallClock::AdvanceForTest(86400 + 0.25);
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 2, 29, 20, 0, 0, 250));
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 3, 1, 4, 0, 0, 250));
    EXPECT_EQ(WallClock::ToUtc(WallClock::Now()), WallClock::UtcNow());

    WallClock::SetLocalOffsetForTest(-5 * 3600);
    EXPECT_EQ(WallClock::Now(), DateTime(2024, 2, 29, 15, 0, 0, 250));
}

TEST_F(WallClockTest, ResetReturnsToTheRealClock) {
    WallClock::SetNowForTest(DateTime(2001, 1, 1).Ticks());
    WallClock::ResetForTest();
    EXPECT_FALSE(WallClock::IsSetForTest());
    EXPECT_GT(WallClock::UtcNow().Year(), 2020);
    // The machine's zone: whole minutes, within a day.
    std::int64_t offset = WallClock::LocalOffsetTicks(WallClock::UtcNowTicks());
    EXPECT_EQ(offset % Engine::kTicksPerMinute, 0);
    EXPECT_LT(offset < 0 ? -offset : offset, Engine::kTicksPerDay);
}

TEST_F(WallClockTest, AdvancingAnUnsetClockFreezesItFirst) {
    std::int64_t before = WallClock::UtcNowTicks();
    WallClock::AdvanceForTest(3600);
    std::int64_t after = WallClock::UtcNowTicks();
    // At least an hour, not exactly one, because real time passes between the first reading and
    // the freeze.
    EXPECT_GE(after - before, Engine::kTicksPerHour);
    EXPECT_EQ(WallClock::UtcNowTicks(), after);  // frozen
}

TEST_F(WallClockTest, ReadsWhileAnotherThreadMovesTheClock) {
    WallClock::SetNowForTest(DateTime(2024, 1, 1).Ticks());
    std::thread mover([] {
        for (int i = 0; i < 1000; ++i) WallClock::AdvanceForTest(1);
    });
    std::int64_t last = 0;
    for (int i = 0; i < 1000; ++i) {
        std::int64_t now = WallClock::UtcNowTicks();
        // Advancing must appear to readers as one step: a torn or partly updated reading could
        // make time run backwards here.
        EXPECT_GE(now, last);
        last = now;
    }
    // The final time is certain once the thread has ended: 1000 steps of one second each.
    mover.join();
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 1, 1).AddSeconds(1000));
}

}  // namespace
