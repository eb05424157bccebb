#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the effects module's components for templates: CameraShaker. Called from
// the engine layer's registration entry.
void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace Engine
