#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The framework UI module's registration entry: the UI root, the page and panel bases and
// the framework's own panels, so that templates can name them. The game's start-up, the
// template checker and the test fixtures call it after the engine's entry.
void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
