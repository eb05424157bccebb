#pragma once

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

// Every engine component a template may name, from every engine module (the assets module's
// own entry sits below render, input, tween and audio, so it cannot reach them). The game's
// start-up, the tools and the test fixtures call this, then the entries of the layers above,
// before the first template loads. Calling it again is harmless.
void RegisterAllEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
