#pragma once

#include "framework/core/BigInteger.h"

#include <span>

namespace Fenmark::Game {

// Level-growth formulas on big integers. Stateless.
class FormulaCaculator {
public:
    FormulaCaculator() = delete;

    // The value of formula `type` at level `lvl`; 0 for an unknown type or too few arguments.
    //   1: a0 + lvl * a1
    //   2: a0 + sum over n in [0, lvl) of (a1 + n * a2)
    //   3: ((lvl + 1) ^ a1 + a2) * a0
    //   4: a0 + sum over l in [0, lvl] of a1 * (4l^3 + 6l^2 + 4l + 1)
    //   7: a0 + a1 * (lvl - 1) + a2 * (lvl - 1)(lvl - 2) / 2
    [[nodiscard]] static Halvern::BigInteger CalcFormulaVal(int type, int lvl, std::span<const Halvern::BigInteger> args);
};

}  // namespace Fenmark::Game
