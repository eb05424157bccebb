#pragma once

#include "engine/scene/Behaviour.h"
#include "game/boot/ISceneCtrller.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Placed in the home scene; the home logic needs nothing of it, so it never registers.
class SceneHomeCtrller : public Engine::Behaviour, public ISceneCtrller {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
};

}  // namespace Fenmark::Game
