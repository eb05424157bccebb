#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Registers the ads' template components: the native ad handler, view and panel, and the
// video and test panels with their items.
void RegisterAdComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
