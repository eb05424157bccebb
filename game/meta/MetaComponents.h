#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the meta game's view components (hero cards and slots, their groups) for
// templates; the panels themselves register through the game's panel list. After the UI kit.
void RegisterMetaComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
