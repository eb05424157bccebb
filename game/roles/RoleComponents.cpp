#include "game/roles/RoleComponents.h"

#include "game/roles/PosRendererSorter.h"

namespace Fenmark::Game {

void RegisterRoleComponents(Engine::ComponentRegistry& registry) { PosRendererSorter::RegisterComponent(registry); }

}  // namespace Fenmark::Game
