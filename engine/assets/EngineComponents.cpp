/*
 * Registers the engine's components by passing the registry to RegisterUiComponents.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/assets/UiComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) { RegisterUiComponents(registry); }

}  // namespace Engine
