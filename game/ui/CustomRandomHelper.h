#pragma once

namespace Fenmark::Game {

// Random values on a grid of steps between two bounds, both ends included, on the shared
// random numbers. Main thread only.
class CustomRandomHelper {
public:
    CustomRandomHelper() = delete;

    // min + k * step for a random k from 0 to (max - min) / step; min when max is below min.
    static float Range(float min, float max, float step);
    // The same with whole numbers; a step of 0 gives min.
    static int Range(int min, int max, int step);
};

}  // namespace Fenmark::Game
