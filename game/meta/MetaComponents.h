#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the meta screens' template components other than their panels (the panel
// registry registers those): hero cards and slots with their groups, the entry panel's cells
// and the dungeon list with its items. After the UI kit.
void RegisterMetaComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
