#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The framework layer's registration entry: every framework component a template may name,
// from every framework module (core, data, res, ui). The game's start-up, the tools and the
// test fixtures call it after Engine::RegisterAllEngineComponents.
void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
