/*
 * Reckons production by scaling integers with powers of ten in 128 bits, so no floating point
 * takes part, and prices an upgrade in 64-bit integers clamped to int.
 */
#include "game/save/HomelandMath.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Fenmark::Game {
namespace {

using Wide = unsigned __int128;

constexpr int kSignificantDigits = 28;
constexpr int kSecondsPerHour = 3600;

int Digits(Wide value) {
    int digits = 0;
    while (value > 0) {
        value /= 10;
        ++digits;
    }
    return digits;
}

Wide Pow10(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

Wide DivideHalfEven(Wide value, Wide divisor) {
    Wide quotient = value / divisor;
    // Doubling the rest compares it with half the divisor exactly: 5 / 2 is a tie and stays at the
    // even 2, while 7 / 2 is a tie that goes from 3 up to 4.
    const Wide twiceRest = (value % divisor) * 2;
    if (twiceRest > divisor || (twiceRest == divisor && (quotient & 1) != 0)) ++quotient;
    return quotient;
}

}  // namespace

int HomelandMath::Accrual(int speed, int seconds) {
    if (speed <= 0 || seconds <= 0) return 0;
    // hours = mantissa / 10^scale, the mantissa holding 28 significant digits
    Wide scaled = static_cast<Wide>(seconds);
    int scale = 0;
    // The scaled value stays below 3.6e31, and the mantissa times the largest int below 2.2e37, so
    // neither can overflow 128 bits.
    while (Digits(scaled / kSecondsPerHour) < kSignificantDigits) {
        scaled *= 10;
        ++scale;
    }
    Wide product = DivideHalfEven(scaled, kSecondsPerHour) * static_cast<Wide>(speed);
    const int extra = Digits(product) - kSignificantDigits;
    if (extra > 0) {
        product = DivideHalfEven(product, Pow10(extra));
        scale -= extra;
    }
    // Rounding the hours first shows here: 1200 s at speed 3 is 0.333...3 * 3 = 0.999...9, which
    // gives 0, while 2400 s gives 2.
    const Wide whole = scale >= 0 ? product / Pow10(scale) : product * Pow10(-scale);
    return static_cast<int>(std::min<Wide>(whole, static_cast<Wide>(std::numeric_limits<int>::max())));
}

int HomelandMath::QuickenPrice(int seconds, int freeTime, int blockPrice) {
    if (freeTime <= 0 || seconds <= 0) return 0;
    // Only whole blocks count: 150 s with a free time of 60 and a block price of 5 costs 2 * 5 =
    // 10.
    const std::int64_t price = static_cast<std::int64_t>(seconds / freeTime) * blockPrice;
    return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace Fenmark::Game
