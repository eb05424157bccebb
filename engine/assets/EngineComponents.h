#pragma once

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

// The engine layer's registration entry: every engine component a template may
// name. The game's start-up, the template checker and test fixtures call it (and
// then the entries of the layers above) before the first template loads.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
