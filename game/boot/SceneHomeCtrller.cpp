/*
 * Makes the controller known to the component registry, with no fields to fill.
 */
#include "game/boot/SceneHomeCtrller.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void SceneHomeCtrller::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<SceneHomeCtrller>(); }

}  // namespace Fenmark::Game
