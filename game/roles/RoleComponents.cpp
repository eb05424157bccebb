/*
 * Passes one registry to each component class in turn, so a new role component needs its own call
 * here.
 */
#include "game/roles/RoleComponents.h"

#include "game/roles/PosRendererSorter.h"
#include "game/roles/WorldUIPanel.h"
#include "game/roles/WorldUI_BuffIcon.h"

namespace Fenmark::Game {

void RegisterRoleComponents(Engine::ComponentRegistry& registry) {
    PosRendererSorter::RegisterComponent(registry);
    WorldUIPanel::RegisterComponent(registry);
    WorldUI_BuffIcon::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
