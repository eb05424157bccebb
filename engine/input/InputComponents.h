#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the input module's components for templates: BoxCollider2D. Called from
// the engine layer's registration entry.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace Engine
