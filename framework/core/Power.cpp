/*
 * Registers the component and binds the name m_endPos to its private member.
 */
#include "framework/core/Power.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void Power::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<Power>().Field("m_endPos", &Power::m_endPos);
}

}  // namespace Halvern
