/*
 * Registers the component with its one field, the reference to the particle system, under the name
 * "fragmentParticles".
 */
#include "game/board/kit/TileParticles.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace Tessan::Game::UI {

void TileParticles::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TileParticles>().Field("fragmentParticles", &TileParticles::fragmentParticles);
}

}  // namespace Tessan::Game::UI
