/*
 * Draws a whole number of steps and scales it back onto the range.
 */
#include "game/ui/CustomRandomHelper.h"

#include "framework/core/RandomHelper.h"

namespace Fenmark::Game {

float CustomRandomHelper::Range(float min, float max, float step) {
    const int steps = step != 0.0f ? static_cast<int>((max - min) / step) : 0;
    const int k = Halvern::RandomHelper::Range(0, steps + 1);
    return static_cast<float>(k) * step + min;
}

int CustomRandomHelper::Range(int min, int max, int step) {
    // For 10, 20 and step 3 the division gives 3, so the results are 10, 13, 16 or 19.
    const int steps = step != 0 ? (max - min) / step : 0;
    const int k = Halvern::RandomHelper::Range(0, steps + 1);
    return min + step * k;
}

}  // namespace Fenmark::Game
