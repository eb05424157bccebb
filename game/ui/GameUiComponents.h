#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the components of game/ui (panels, glue, widgets, animations, sprite helpers)
// for templates. Called after the engine's and the framework's registrations.
void RegisterGameUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Fenmark::Game
