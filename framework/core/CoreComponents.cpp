/*
 * Registers three core components, each only when the registry does not find its name yet, so
 * calling the entry again does not register one twice.
 */
#include "framework/core/CoreComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/FollowTarget.h"
#include "framework/core/ObjectPoolObserver.h"
#include "framework/core/Power.h"

namespace Halvern {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
    if (registry.Find("FollowTarget") == nullptr) registry.Register<FollowTarget>();
    if (registry.Find("Power") == nullptr) registry.Register<Power>();
    if (registry.Find("ObjectPoolObserver") == nullptr) registry.Register<ObjectPoolObserver>();
}

}  // namespace Halvern
