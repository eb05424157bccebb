#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Registers the guide's UI components for templates (the highlight mask); its two panels
// register through their declarations.
void RegisterGuideUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
