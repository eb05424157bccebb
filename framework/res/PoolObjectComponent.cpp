/*
 * Makes the component known to the registry without binding any template fields.
 */
#include "framework/res/PoolObjectComponent.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void PoolObjectComponent::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PoolObjectComponent>();
}

}  // namespace Halvern
