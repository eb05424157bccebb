#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the board's components for templates: the kit's tiles, boosters and pools and
// the board controller.
void RegisterBoardComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
