#pragma once

#include "engine/base/Math.h"

namespace Glimmerhat {

// Named anchor and pivot points of a rectangle (x and y from 0 to 1).
struct ConstPivot {
    static constexpr Engine::Vector2 Center{0.5f, 0.5f};
    static constexpr Engine::Vector2 Top{0.5f, 1.f};
    static constexpr Engine::Vector2 TopLeft{0.f, 1.f};
    static constexpr Engine::Vector2 TopRight{1.f, 1.f};
    static constexpr Engine::Vector2 Left{0.f, 0.5f};
    static constexpr Engine::Vector2 Right{1.f, 0.5f};
    static constexpr Engine::Vector2 Bot{0.5f, 0.f};
    static constexpr Engine::Vector2 BotLeft{0.f, 0.f};
    static constexpr Engine::Vector2 BotRight{1.f, 0.f};
};

}  // namespace Glimmerhat
