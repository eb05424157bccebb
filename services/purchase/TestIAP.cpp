/*
 * Makes the component type known to the engine's component registry.
 */
#include "services/purchase/TestIAP.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void TestIAP::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<TestIAP>(); }

}  // namespace Halvern
