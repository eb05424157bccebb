/*
 * Registers the component under two field names, so that stored scene data can fill in its camera
 * and environment root.
 */
#include "framework/ui/WorldRoot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Halvern {

void WorldRoot::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldRoot>()
        .Field("m_WorldCamera", &WorldRoot::m_WorldCamera)
        .Field("m_EnvironmentRoot", &WorldRoot::m_EnvironmentRoot);
}

}  // namespace Halvern
