#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the game's components for templates (the roles', the board's tiles, the boot's scene components and
// every declared game panel). The app, the template checker and viewer call it after the
// framework's entry.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
