#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Registers the widgets, layout helpers, animation components and sprite loaders for templates.
void RegisterUiWidgetComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
