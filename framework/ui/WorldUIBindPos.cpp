/*
 * Hands a fixed world position to the base class's binding. A new position re-binds at once, and
 * changes of element or offset reach the same override through the base setters.
 */
#include "framework/ui/WorldUIBindPos.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/WorldUIBinding.h"

namespace Halvern {

void WorldUIBindPos::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUIBindPos>().Base<WorldUI>().Field("m_FollowPosition", &WorldUIBindPos::m_FollowPosition);
}

void WorldUIBindPos::SetFollowPosition(Engine::Vector3 position) {
    m_FollowPosition = position;
    UpdateBinding();
}

void WorldUIBindPos::OnWorldUIBinding() {
    EnsureBinding().Set(m_TargetUI.Get(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

}  // namespace Halvern
