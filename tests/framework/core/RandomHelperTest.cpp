/*
 * Pins the random generator to exact sequences. A draw on the shared state advances the static
 * 32-bit seed by one linear congruential step and derives an int, a 64-bit or a float value from
 * the new state. Reference repeats this in wider arithmetic and runs alongside from the same seed,
 * while tables of fixed draws guard against an error common to both. Draws with a seed argument
 * leave the shared state alone.
 */
#include "framework/core/RandomHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using Halvern::RandomHelper;

namespace {

// A reference of the generator written with plain 64-bit arithmetic: the wrap
// as a modulo, the arithmetic shift as a floor division.
struct Reference {
    // Holds a signed 32-bit value in 64 bits, so the product in Step, at most about 4.6e14 in
    // size, cannot overflow.
    std::int64_t state;

    // The remainder takes the sign of the dividend, so a negative one is lifted by 2^32 first.
    // Values from 2^31 up then turn negative: 4294967295 becomes -1.
    static std::int64_t ToInt32(std::int64_t value) {
        std::int64_t low = value % 4294967296LL;
        if (low < 0) low += 4294967296LL;
        return low >= 2147483648LL ? low - 4294967296LL : low;
    }
    void Step() { state = ToInt32(state * 214013 + 2531011); }
    // State and shifted state have the same sign, so their XOR is never negative. The result lies
    // in 0 to 2^31 - 1, which keeps the remainder in NextInt from falling below min.
    std::int64_t Mixed() const {
        // Integer division truncates toward zero, so the negative branch rounds the other way to
        // match a shift by 15: -1 gives -(32768 / 32768) = -1, where plain division would give 0.
        std::int64_t shifted = state >= 0 ? state / 32768 : -((-state + 32767) / 32768);
        return ToInt32(state ^ shifted);
    }
    std::int64_t NextInt(std::int64_t min, std::int64_t max) {
        // Comes before the range check, so an empty range uses up a draw too.
        Step();
        return min < max ? min + Mixed() % (max - min) : min;
    }
    // The top half of the state read as unsigned, 0 to 65535: -1 becomes 4294967295 and gives
    // 65535.
    std::int64_t Upper16() const { return (state < 0 ? state + 4294967296LL : state) / 65536; }
};

// Restores the shared state after each test, so tests do not leak seeds.
class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override { m_Saved = RandomHelper::seed; }
    void TearDown() override { RandomHelper::seed = m_Saved; }

private:
    int m_Saved = 0;
};

}  // namespace

TEST_F(RandomHelperTest, ZeroSeedFirstDrawMatchesHandComputation) {
    RandomHelper::seed = 0;
    EXPECT_EQ(RandomHelper::Range(0, 10), 8);  // (2531011 ^ 77) % 10 = 2530958 % 10
    EXPECT_EQ(RandomHelper::seed, 2531011);
}

TEST_F(RandomHelperTest, StepWrapsIn32Bits) {
    struct Case { int from; int to; };
    // The last two rows lead to the states 0 and -1, whose upper 16 bits are the smallest and the
    // largest possible. The float tests reuse these seeds to reach both ends of a range.
    const Case cases[] = {
        {0, 2531011},
        {1, 2745024},
        {-1, 2316998},
        {INT_MAX, -2145166650},   // 2147483647 * 214013 + 2531011 mod 2^32
        {INT_MIN, -2144952637},
        {-1586432447, 0},         // the state before an all-clear state
        {-406993684, -1},         // the state before an all-set state
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Reference ref{c.from};
        ref.Step();
        EXPECT_EQ(ref.state, c.to);
        EXPECT_EQ(RandomHelper::CalSeed(c.from), c.to);
    }
}

TEST_F(RandomHelperTest, IntSequencesMatchTheReference) {
    // Expected draws of Range(0, 100) pinned from an independent script.
    struct Case { int seed; int draws[6]; int finalState; };
    // Seed 0 steps to 2531011 and mixes to 2530958, hence the first draw of 58. The final state
    // shows that six draws made exactly six steps.
    const Case cases[] = {
        {0, {58, 5, 53, 94, 25, 12}, 773150046},
        {1, {79, 8, 87, 81, 43, 39}, 1030492215},
        {-1, {28, 79, 60, 56, 43, 20}, 515807877},
        {42, {70, 49, 88, 22, 3, 83}, -1303380744},
        {INT_MAX, {20, 83, 76, 16, 79, 92}, -1631675771},
        {INT_MIN, {34, 49, 77, 42, 73, 40}, -1374333602},
        {123456789, {39, 51, 96, 96, 59, 65}, 1039494699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomHelper::seed = c.seed;
        Reference ref{c.seed};
        for (int expected : c.draws) {
            EXPECT_EQ(ref.NextInt(0, 100), expected);
            EXPECT_EQ(RandomHelper::Range(0, 100), expected);
        }
        EXPECT_EQ(RandomHelper::seed, c.finalState);
    }
}

TEST_F(RandomHelperTest, LongRunFollowsTheReferenceForManyRanges) {
    struct Case { int min; int max; };
    // Min is inclusive and max exclusive. The ranges include a single value, negative bounds and
    // the largest width that fits an int.
    const Case cases[] = {{0, 1}, {0, 2}, {1, 3}, {-50, 50}, {5, 11}, {0, 1 << 30}, {-7, -3}, {0, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        RandomHelper::seed = 987654321;
        Reference ref{987654321};
        for (int i = 0; i < 2000; ++i) {
            const int value = RandomHelper::Range(c.min, c.max);
            ASSERT_EQ(value, ref.NextInt(c.min, c.max)) << "draw " << i;
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
}

TEST_F(RandomHelperTest, WideIntRangesStayInsideWithoutWrapping) {
    // Widths above 2^31 - 1 would overflow a 32-bit subtraction; the draw uses the exact width.
    struct Case { int seed; int draws[4]; };
    // The width is 4294967295, more than any mixed value, so the remainder changes nothing and the
    // draw is INT_MIN plus the mixed value. Seed 0 gives -2147483648 + 2530958 = -2144952690.
    const Case cases[] = {
        {0, {-2144952690, -1641565643, -1391853895, -1987759154}},
        {-1, {-2145166720, -198455769, -221170388, -1417312392}},
        {INT_MAX, {-2336128, -1948987865, -1926351572, -730167432}},
        {INT_MIN, {-2515314, -505892299, -755564871, -159763506}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomHelper::seed = c.seed;
        Reference ref{c.seed};
        for (int expected : c.draws) {
            EXPECT_EQ(ref.NextInt(INT_MIN, INT_MAX), expected);
            EXPECT_EQ(RandomHelper::Range(INT_MIN, INT_MAX), expected);
        }
    }
    RandomHelper::seed = 5;
    for (int i = 0; i < 1000; ++i) {
        const int value = RandomHelper::Range(-2000000000, 2000000000);
        ASSERT_GE(value, -2000000000);
        ASSERT_LT(value, 2000000000);
    }
}

TEST_F(RandomHelperTest, EmptyRangesReturnMinAndStillAdvance) {
    struct Case { int min; int max; };
    const Case cases[] = {{5, 5}, {7, 3}, {INT_MAX, INT_MIN}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        RandomHelper::seed = 42;
        EXPECT_EQ(RandomHelper::Range(c.min, c.max), c.min);
        // The result did not need the state, yet it moves one step, so later draws do not depend
        // on whether a range was empty.
        EXPECT_EQ(RandomHelper::seed, RandomHelper::CalSeed(42));
    }
    RandomHelper::seed = 42;
    EXPECT_EQ(RandomHelper::Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(RandomHelper::Range(4.0f, -1.0f), 4.0f);
    // Two float draws on empty ranges, hence two steps from 42.
    EXPECT_EQ(RandomHelper::seed, RandomHelper::CalSeed(RandomHelper::CalSeed(42)));
}

TEST_F(RandomHelperTest, SingleWidthRangeAlwaysGivesMin) {
    RandomHelper::seed = 77;
    for (int i = 0; i < 50; ++i) ASSERT_EQ(RandomHelper::Range(9, 10), 9);
}

TEST_F(RandomHelperTest, LongRangeUsesTheSameState) {
    struct Case { std::int64_t min; std::int64_t max; };
    const Case cases[] = {
        {0, 100},
        {-5000000000LL, 5000000000LL},
        {INT64_MIN, INT64_MAX},
        {10, 10},
        {20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        RandomHelper::seed = -123;
        Reference ref{-123};
        for (int i = 0; i < 200; ++i) {
            // Advances for empty ranges as well; without it the seed comparison after the loop
            // would fail for those rows.
            ref.Step();
            const std::int64_t value = RandomHelper::Range(c.min, c.max);
            if (c.min >= c.max) {
                ASSERT_EQ(value, c.min);
                continue;
            }
            // The mixed value is below 2^31, so a width beyond it never reduces it.
            const __int128 width = static_cast<__int128>(c.max) - c.min;
            // The widest row has a width of 2^64 - 1, which a signed 64-bit subtraction could not
            // hold.
            const __int128 expected = c.min + ref.Mixed() % width;
            ASSERT_EQ(static_cast<__int128>(value), expected);
        }
        EXPECT_EQ(RandomHelper::seed, ref.state);
    }
}

TEST_F(RandomHelperTest, FloatDrawRoundsInSinglePrecision) {
    struct Case { int seed; float draws[4]; };
    // Range(-2.5f, 7.25f), pinned from an independent script that rounds each step to single precision.
    const Case cases[] = {
        {0, {-2.4943466186523438f, -1.3516021966934204f, 5.534768104553223f, -2.137434244155884f}},
        {-1, {-2.494792938232422f, 1.9244332313537598f, 2.877042770385742f, -0.8424925804138184f}},
        {7, {-2.490924596786499f, 4.967040538787842f, 4.638692855834961f, -1.4526207447052002f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomHelper::seed = c.seed;
        Reference ref{c.seed};
        for (float expected : c.draws) {
            ref.Step();
            // The factor is close to 1 / 65535, so the unit value runs from 0 to 1. Seed 0 steps
            // to 2531011, whose upper half is 38; the unit is about 0.00058 and the draw about
            // -2.5 + 0.00565 = -2.49435.
            const float unit = RandomHelper::precisionFactor * static_cast<float>(ref.Upper16());
            EXPECT_EQ(-2.5f + 9.75f * unit, expected);
            EXPECT_EQ(RandomHelper::Range(-2.5f, 7.25f), expected);
        }
    }
}

TEST_F(RandomHelperTest, FloatDrawReachesBothEnds) {
    EXPECT_EQ(RandomHelper::precisionFactor, 1.5259022e-05f);
    struct Case { int seedBefore; float expected; };
    // Only the upper 16 bits matter, so 0xFFFF1234 reaches 1 just as 0xFFFFFFFF does, and
    // 0x0000ABCD still gives 0. The upper bound of a float range can therefore be drawn, unlike
    // that of an int range.
    const Case cases[] = {
        {-406993684, 1.0f},         // next state 0xFFFFFFFF
        {-1040583291, 1.0f},        // next state 0xFFFF1234
        {-1586432447, 0.0f},        // next state 0
        {132333138, 0.0f},          // next state 0x0000ABCD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seedBefore);
        RandomHelper::seed = c.seedBefore;
        EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f), c.expected);
        RandomHelper::seed = c.seedBefore;
        EXPECT_EQ(RandomHelper::Range(2.0f, 6.0f), 2.0f + 4.0f * c.expected);
    }
}

TEST_F(RandomHelperTest, FloatDrawOverHugeBoundsStaysFinite) {
    RandomHelper::seed = 3;
    for (int i = 0; i < 500; ++i) {
        // The width of 6.0e38 exceeds the largest float, about 3.4e38, so max - min taken in
        // single precision would be infinite.
        const float value = RandomHelper::Range(-3.0e38f, 3.0e38f);
        ASSERT_TRUE(std::isfinite(value));
        ASSERT_GE(value, -3.0e38f);
        ASSERT_LE(value, 3.0e38f);
    }
    RandomHelper::seed = -406993684;  // top of the range
    EXPECT_EQ(RandomHelper::Range(-3.0e38f, 3.0e38f), 3.0e38f);
    RandomHelper::seed = -1586432447;  // bottom of the range
    EXPECT_EQ(RandomHelper::Range(-3.0e38f, 3.0e38f), -3.0e38f);
}

TEST_F(RandomHelperTest, SeededDrawsRepeatAndLeaveTheSharedState) {
    RandomHelper::seed = 1000;
    const int first = RandomHelper::Range(0, 100, 42);
    // A seeded draw makes one step from the given seed, just as a shared draw does from the static
    // one.
    EXPECT_EQ(first, Reference{42}.NextInt(0, 100));
    EXPECT_EQ(RandomHelper::Range(0, 100, 42), first);
    const float flt = RandomHelper::Range(0.0f, 1.0f, 42);
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f, 42), flt);
    EXPECT_EQ(RandomHelper::seed, 1000);

    // The seeded draw does not disturb the shared sequence.
    RandomHelper::seed = 1000;
    // Drawn with no seeded call before it; the same start with one in between must give the same
    // value.
    const int a = RandomHelper::Range(0, 1000);
    RandomHelper::seed = 1000;
    (void)RandomHelper::Range(0, 5, 99);
    EXPECT_EQ(RandomHelper::Range(0, 1000), a);
}

TEST_F(RandomHelperTest, SeedFromTicksKeepsTheLowBits) {
    struct Case { std::int64_t ticks; int seed; };
    // The low 32 bits are reinterpreted as signed, so 0xFFFFFFFF becomes -1, and the upper half of
    // the ticks has no effect.
    const Case cases[] = {
        {0, 0},
        {0x1234567890ABCDEFLL, static_cast<int>(0x90ABCDEFu)},
        {638000000000000000LL, static_cast<int>(638000000000000000ULL & 0xFFFFFFFFu)},
        {0x00000000FFFFFFFFLL, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        RandomHelper::SeedFromTicks(c.ticks);
        EXPECT_EQ(RandomHelper::seed, c.seed);
    }
    // Local ticks of now lie after 2020 (637134336000000000) and before 2200.
    const std::int64_t now = RandomHelper::LocalNowTicks();
    EXPECT_GT(now, 637134336000000000LL);
    EXPECT_LT(now, 693937152000000000LL);
}
