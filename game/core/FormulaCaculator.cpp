/*
 * Evaluates a growth formula picked by number, checking the argument count before any argument is
 * read; extra arguments are ignored. Types 1, 2, 4 and 7 stay in big integers throughout, while
 * type 3 takes its power in double, so large powers lose their low digits.
 */
#include "game/core/FormulaCaculator.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Fenmark::Game {
namespace {

using Halvern::BigInteger;

// A whole number held in a double, as a big integer (the fraction is dropped).
BigInteger FromDouble(double value) {
    if (!std::isfinite(value)) return BigInteger();
    char text[400];
    // Truncating first matters because %.0f rounds: 2.7 would otherwise print as 3.
    std::snprintf(text, sizeof(text), "%.0f", std::trunc(value));
    return BigInteger(std::string_view(text));
}

}  // namespace

BigInteger FormulaCaculator::CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args) {
    const auto has = [&](std::size_t n) { return args.size() >= n; };
    switch (type) {
        case 1:
            if (!has(2)) return {};
            return args[0] + BigInteger(lvl) * args[1];
        case 2: {
            if (!has(3)) return {};
            BigInteger sum = args[0];
            for (int n = 0; n < lvl; ++n) sum += args[1] + BigInteger(n) * args[2];
            return sum;
        }
        case 3: {
            if (!has(3)) return {};
            const double exponent = std::stod(args[1].ToString());
            return (FromDouble(std::pow(static_cast<double>(lvl) + 1.0, exponent)) + args[2]) * args[0];
        }
        case 4: {
            if (!has(2)) return {};
            BigInteger sum = args[0];
            for (int l = 0; l <= lvl; ++l) {
                const BigInteger big(l);
                // Each term is (l + 1)^4 - l^4, so the sum collapses to (lvl + 1)^4: lvl = 2 gives
                // 1 + 15 + 65 = 81.
                sum += args[1] * (BigInteger(4) * big * big * big + BigInteger(6) * big * big + BigInteger(4) * big + 1);
            }
            return sum;
        }
        case 7: {
            if (!has(3)) return {};
            const BigInteger n(lvl - 1);
            // The product of two consecutive numbers is even, so halving after multiplying loses
            // nothing: lvl 4 with arguments 10, 5, 2 gives 10 + 15 + 6 = 31.
            return args[0] + args[1] * n + args[2] * n * BigInteger(lvl - 2) / BigInteger(2);
        }
        default:
            return {};
    }
}

}  // namespace Fenmark::Game
