/*
 * Shortens large numbers for display to a whole part, one decimal and a suffix, such as "12.3K".
 * BigToShortString walks a table of powers of ten from the largest down and formats with the first
 * row the number exceeds. Numbers that fit are split in 64-bit arithmetic by Compose, larger ones
 * in big-integer arithmetic by GetString, and both must give the same form. The table is built at
 * the first call and shared by later ones.
 */
#include "game/ui/BigIntToShortHelper.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Fenmark::Game {

namespace {

// One row of the table, tried from the largest: the number must exceed `threshold`.
struct Row {
    Halvern::BigInteger threshold;
    Halvern::BigInteger divisor;
    Halvern::BigInteger tenth;  // divisor / 10, the weight of the one decimal
    std::int64_t smallDivisor;  // the divisor when it fits 64 bits, else 0
    const char* shortSuffix;
    const char* longSuffix;
    bool dropsShortSeparator;   // T, B, M and K take no separator in ShortLine
};

// Goes through text, "1" followed by zeros, because the larger powers do not fit a built-in
// integer. The exponent must not be negative.
Halvern::BigInteger PowerOfTen(int exponent) { return Halvern::BigInteger(("1" + std::string(static_cast<std::size_t>(exponent), '0')).c_str()); }

struct Table {
    // The size must match the number of entries in kSpecs: the loop fills rows by that index, so
    // an extra entry would write past the end and a missing one would leave a row without
    // suffixes.
    std::array<Row, 30> rows;
    Halvern::BigInteger int64Limit;  // 10^18: below it the digits are worked out in 64 bits
};

const Table& Thresholds() {
    static const Table s_Table = [] {
        struct Spec {
            int exponent;
            const char* shortSuffix;
            const char* longSuffix;
        };
        // Must stay in falling order, since the first row exceeded is used; with K at the front,
        // millions would come out as thousands.
        static constexpr Spec kSpecs[] = {
            {90, "ss", "ss"}, {87, "rr", "rr"}, {84, "qq", "qq"}, {81, "pp", "pp"}, {78, "oo", "oo"}, {75, "nn", "nn"},
            {72, "mm", "mm"}, {69, "ll", "ll"}, {66, "kk", "kk"}, {63, "jj", "jj"}, {60, "ii", "ii"}, {57, "hh", "hh"},
            {54, "gg", "gg"}, {51, "ff", "ff"}, {48, "ee", "ee"}, {45, "dd", "dd"}, {42, "cc", "cc"}, {39, "bb", "bb"},
            {36, "aa", "aa"}, {33, "G", "GG"},  {30, "N", "Nonillion"}, {27, "Y", "Octillion"}, {24, "Z", "Septillion"},
            {21, "E", "Sextillion"}, {18, "P", "Quintillion"}, {15, "Q", "Quadrillion"}, {12, "T", "Trillion"},
            {9, "B", "Billion"}, {6, "M", "Million"}, {3, "K", "Thousand"},
        };
        Table table;
        for (std::size_t i = 0; i < std::size(kSpecs); ++i) {
            const Spec& spec = kSpecs[i];
            Row& row = table.rows[i];
            row.divisor = PowerOfTen(spec.exponent);
            // The K row starts at ten thousand, not at one thousand.
            row.threshold = spec.exponent == 3 ? PowerOfTen(4) : row.divisor;
            row.tenth = PowerOfTen(spec.exponent - 1);
            row.smallDivisor = 0;
            // 10^18 is the largest power in the list that fits 64 bits; 10^21 does not, and its 0
            // marks the row as one for big integers.
            if (spec.exponent <= 18) {
                row.smallDivisor = 1;
                for (int e = 0; e < spec.exponent; ++e) row.smallDivisor *= 10;
            }
            row.shortSuffix = spec.shortSuffix;
            row.longSuffix = spec.longSuffix;
            row.dropsShortSeparator = spec.exponent <= 12;
        }
        table.int64Limit = PowerOfTen(18);
        return table;
    }();
    return s_Table;
}

std::string Compose(std::int64_t whole, std::int64_t digit, std::string_view separator, std::string_view suffix) {
    std::string text = std::to_string(whole);
    text += '.';
    // Makes a single character, so digit must be 0 to 9; a remainder divided by a tenth of its
    // divisor keeps to that.
    text += static_cast<char>('0' + digit);
    text += separator;
    text += suffix;
    return text;
}

}  // namespace

std::string BigIntToShortHelper::GetString(const Halvern::BigInteger& number, const Halvern::BigInteger& divisor,
                                           std::string_view suffix, std::string_view separator) {
    // The decimal is cut, not rounded: 1,999,999 over a million gives 1.9. The divisor must be a
    // power of ten from 10 up, as below 10 the inner division gives 0.
    const Halvern::BigInteger digit = (number % divisor) / (divisor / 10);
    std::string text = (number / divisor).ToString();
    text += '.';
    text += digit.ToString();
    text += separator;
    text += suffix;
    return text;
}

std::string BigIntToShortHelper::BigToShortString(const Halvern::BigInteger& number, std::string_view separator,
                                                  ShortType lineType) {
    const Table& table = Thresholds();
    // Numbers below 10^18 (nearly all the game shows) are split in 64 bits; the rows and texts
    // are the same.
    const bool isSmall = number < table.int64Limit && number > -table.int64Limit;
    const std::int64_t small = isSmall ? static_cast<std::int64_t>(number) : 0;
    for (const Row& row : table.rows) {
        // A number below 10^18 cannot exceed these rows, and the 0 must never be used as a
        // divisor.
        if (isSmall && row.smallDivisor == 0) continue;
        // Strictly greater: 10,000 stays "10000" while 10,001 becomes "10.0K". Negative numbers
        // exceed no row and are written in full.
        if (!(number > row.threshold)) continue;
        const std::string_view suffix = lineType == ShortType::LongLine ? row.longSuffix : row.shortSuffix;
        // With a space as separator, ShortLine turns 5,500,000 into "5.5M" but 2.5 * 10^15 into
        // "2.5 Q".
        const std::string_view used = lineType == ShortType::ShortLine && row.dropsShortSeparator ? std::string_view() : separator;
        // For 12,345 in the K row: 12345 / 1000 is 12, and 345 / 100 is 3, giving "12.3K".
        if (isSmall) return Compose(small / row.smallDivisor, (small % row.smallDivisor) / (row.smallDivisor / 10), used, suffix);
        return GetString(number, row.divisor, suffix, used);
    }
    return isSmall ? std::to_string(small) : number.ToString();
}

float BigIntToShortHelper::BigToShortFloat(const Halvern::BigInteger& number) {
    // Gives the number in front of the suffix, not the full amount: 12,345 yields 12.3 but 9,999
    // yields 9999, so results of different sizes do not compare. The separator must be empty, as
    // just letters are removed below.
    std::string text = BigToShortString(number, "", ShortType::ShortLine);
    // Every suffix letter goes, lower-case pairs ("aa") as well as capitals.
    std::erase_if(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be read as a number; anything left over gives 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0.0f;
    return value;
}

}  // namespace Fenmark::Game
