#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The data module's registration entry: its components that templates may name
// (AutoTranslation). The framework layer's entry calls it.
void RegisterDataComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
