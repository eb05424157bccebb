#pragma once

namespace Fenmark::Game {

// The homeland's arithmetic: what a building produces in a stretch of time and what
// quickening an upgrade costs. Production is reckoned as the save has always reckoned it,
// in decimal arithmetic of 28 significant digits, so long waits and odd speeds round the
// same on every device. Stateless.
class HomelandMath {
public:
    HomelandMath() = delete;

    // Whole items of `seconds` at `speed` items per hour: the hours (seconds / 3600) and
    // their product with the speed are each rounded to 28 significant digits (half to even),
    // then the result is rounded down. 0 for no time, a clock set back or no speed.
    [[nodiscard]] static int Accrual(int speed, int seconds);
    // Diamonds for `seconds` of upgrade: whole blocks of the free time, `blockPrice` each.
    // 0 for a due upgrade (no time left) and for a free time that is not positive.
    [[nodiscard]] static int QuickenPrice(int seconds, int freeTime, int blockPrice);
};

}  // namespace Fenmark::Game
