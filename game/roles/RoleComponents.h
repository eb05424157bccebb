#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the roles' scene components for templates: the depth sorter of a role's body, the
// world panel and its elements.
void RegisterRoleComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
