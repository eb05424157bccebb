/*
 * Finds the two neighbouring stops around percent and mixes them linearly, alpha included.
 */
#include "game/ui/ColorGradientHelper.h"

namespace Fenmark::Game {

Engine::Color ColorGradientHelper::CalcualteColor(const std::vector<Engine::Color>& colors, float percent) {
    if (colors.empty()) return Engine::Color::White();
    const int k = static_cast<int>(colors.size()) - 1;
    if (percent >= 1.0f || k == 0) return colors.back();
    const float width = 1.0f / static_cast<float>(k);
    // With 5 stops k is 4 and width 0.25: percent 0.6 gives index 2 and t 0.4, so 60% of stop 2
    // and 40% of stop 3.
    const int index = static_cast<int>(percent / width);
    if (index < 0) return colors.front();  // below 0: the first stop
    // Rounding just under 1 could give k; this keeps index + 1 inside the list.
    if (index >= k) return colors.back();
    const float t = (percent - static_cast<float>(index) * width) / width;
    const Engine::Color& a = colors[static_cast<std::size_t>(index)];
    const Engine::Color& b = colors[static_cast<std::size_t>(index) + 1];
    return Engine::Color((1 - t) * a.r + t * b.r, (1 - t) * a.g + t * b.g, (1 - t) * a.b + t * b.b, (1 - t) * a.a + t * b.a);
}

}  // namespace Fenmark::Game
