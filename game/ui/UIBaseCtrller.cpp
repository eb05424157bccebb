/*
 * Adds the sub-controller base to the component registry without any template fields.
 */
#include "game/ui/UIBaseCtrller.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void UIBaseCtrller::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<UIBaseCtrller>(); }

}  // namespace Fenmark::Game
