#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The core module's registration entry: its components that scene templates may name
// (FollowTarget, Power). The framework layer's entry calls it.
void RegisterCoreComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
