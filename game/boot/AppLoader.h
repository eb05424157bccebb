#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Placed in the first scene: when it wakes it makes the application object (which starts
// the game when it starts); when it starts it removes its own object.
class AppLoader : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Fenmark::Game
