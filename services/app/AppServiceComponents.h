#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Registers the template components of the small framework services and the purchase
// family: the cross-promotion panel and its cell view, and the purchase test component.
void RegisterAppServiceComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
