#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Fenmark::Game {

// Blends along a list of colour stops spaced evenly from 0 to 1. Stateless.
class ColorGradientHelper {
public:
    ColorGradientHelper() = delete;

    // The colour at percent (0..1) of the stops; the last stop from 1 on, the only stop of a
    // list of one. An empty list gives white.
    [[nodiscard]] static Engine::Color CalcualteColor(const std::vector<Engine::Color>& colors, float percent);
};

}  // namespace Fenmark::Game
