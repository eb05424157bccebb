/*
 * Registers two marker components by type alone, with no fields, since neither has data to load.
 */
#include "game/ui/ShaderFinders.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void CustomShaderFinder::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<CustomShaderFinder>(); }

void SkeletonUIShaderFinder::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SkeletonUIShaderFinder>();
}

}  // namespace Fenmark::Game
