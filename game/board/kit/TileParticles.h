#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class ParticleSystem;
}  // namespace Engine

namespace Tessan::Game::UI {

// The burst shown where a tile breaks: names the particle system the board plays.
// Owned by its object; main thread only.
class TileParticles : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::ParticleSystem> fragmentParticles;
};

}  // namespace Tessan::Game::UI
