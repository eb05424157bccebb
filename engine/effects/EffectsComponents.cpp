/*
 * Adds CameraShaker to the registry it is handed; it keeps no state itself.
 */
#include "engine/effects/EffectsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/CameraShaker.h"

namespace Engine {

void RegisterEffectsComponents(ComponentRegistry& registry) { registry.Register<CameraShaker>(); }

}  // namespace Engine
