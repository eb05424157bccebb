/*
 * Times random draws and big-integer arithmetic, one small loop per operation, with each result
 * passed to DoNotOptimize so the work is not removed. The draws without a seed argument share the
 * static RandomHelper::seed, which each of their benchmarks sets first; the big-integer ones share
 * constants parsed before main runs.
 */
#include "framework/core/BigInteger.h"
#include "framework/core/RandomHelper.h"

#include <benchmark/benchmark.h>

#include <string>

using Halvern::BigInteger;
using Halvern::RandomHelper;

// Integer draws, as the board refill and the damage rolls make them.
static void BM_RandomRangeInt(benchmark::State& state) {
    // The library may call this function several times to settle the iteration count; resetting
    // the seed starts each call from the same state.
    RandomHelper::seed = 12345;
    for (auto _ : state) benchmark::DoNotOptimize(RandomHelper::Range(0, 100));
}
BENCHMARK(BM_RandomRangeInt);

static void BM_RandomRangeFloat(benchmark::State& state) {
    RandomHelper::seed = 12345;
    for (auto _ : state) benchmark::DoNotOptimize(RandomHelper::Range(0.5f, 20.0f));
}
BENCHMARK(BM_RandomRangeFloat);

static void BM_RandomRangeSeeded(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RandomHelper::Range(0, 100, ++seed));
}
BENCHMARK(BM_RandomRangeSeeded);

namespace {
const BigInteger kFortyA("8837133186183997629857502332867556610853");
const BigInteger kFortyB("9411182357825018979369549378195800467183");
const BigInteger kTwentyB("22663780918855175352");
}  // namespace

static void BM_BigIntegerMultiply40Digits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kFortyA * kFortyB);
}
BENCHMARK(BM_BigIntegerMultiply40Digits);

// An 80-digit product divided back by a 40-digit number (long division).
static void BM_BigIntegerDivide80By40Digits(benchmark::State& state) {
    // Multiplied outside the loop so only the division is timed; it is exact, with kFortyA as the
    // quotient.
    const BigInteger product = kFortyA * kFortyB;
    for (auto _ : state) benchmark::DoNotOptimize(product / kFortyB);
}
BENCHMARK(BM_BigIntegerDivide80By40Digits);

static void BM_BigIntegerDivide40By20Digits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kFortyA / kTwentyB);
}
BENCHMARK(BM_BigIntegerDivide40By20Digits);

// The number shortening's step: quotient and remainder by a power of ten, then text.
static void BM_BigIntegerShortenStep(benchmark::State& state) {
    const BigInteger divisor("1000000000000000000000000000000000");
    for (auto _ : state) {
        const BigInteger whole = kFortyA / divisor;
        // The operators run left to right, so the remainder comes first and the result is one
        // digit, cut rather than rounded: 12999 with divisor 1000 leaves 999, and 999 / 100 gives
        // 9, for "12.9".
        const BigInteger tenth = kFortyA % divisor / (divisor / 10);
        benchmark::DoNotOptimize(whole.ToString() + "." + tenth.ToString());
    }
}
BENCHMARK(BM_BigIntegerShortenStep);

static void BM_BigIntegerParsePrint40Digits(benchmark::State& state) {
    const std::string text = kFortyA.ToString();
    for (auto _ : state) benchmark::DoNotOptimize(BigInteger(text).ToString());
}
BENCHMARK(BM_BigIntegerParsePrint40Digits);

BENCHMARK_MAIN();
