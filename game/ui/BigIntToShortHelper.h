#pragma once

#include <string>
#include <string_view>

#include "framework/core/BigInteger.h"

namespace Fenmark::Game {

// Writes big whole numbers short, with one truncated decimal and a suffix: 12.3K, 4.5M,
// 7.0aa. The thresholds are built once, on first use. Main thread only.
class BigIntToShortHelper {
public:
    enum class ShortType { ShortLine = 0, LongLine = 1 };

    BigIntToShortHelper() = delete;

    // The short text of number; up to 10000 (and for zero and negatives) the plain digits.
    // ShortLine drops the separator before T, B, M and K.
    [[nodiscard]] static std::string BigToShortString(const Halvern::BigInteger& number, std::string_view separator,
                                                      ShortType lineType);
    // "{0}.{1}{2}{3}": number / divisor, the first digit of the remainder, separator, suffix.
    [[nodiscard]] static std::string GetString(const Halvern::BigInteger& number, const Halvern::BigInteger& divisor,
                                               std::string_view suffix, std::string_view separator);
    // The short text read back as a number (0 when it does not read).
    [[nodiscard]] static float BigToShortFloat(const Halvern::BigInteger& number);
};

}  // namespace Fenmark::Game
