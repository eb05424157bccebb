/*
 * Adds the box collider and the rigid body to the given registry, one call per component type.
 */
#include "engine/input/InputComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Rigidbody.h"

namespace Engine {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>();
    registry.Register<Rigidbody>();
}

}  // namespace Engine
