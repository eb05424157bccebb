#pragma once

namespace Fenmark::Game {

// Marks a component placed in a scene that introduces itself to its scene's logic.
class ISceneCtrller {
public:
    virtual ~ISceneCtrller() = default;
};

}  // namespace Fenmark::Game
