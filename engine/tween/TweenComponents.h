#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the tween module's components for templates: UIAnimatedElement (the
// show-and-hide animation package's element). Called from the engine layer's
// registration entry.
void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace Engine
