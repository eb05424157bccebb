/*
 * Hands a followed scene object to the base class's binding, and tests that object's current
 * position for the per-frame update.
 */
#include "framework/ui/WorldUIBindTransform.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "framework/ui/WorldUIBinding.h"

namespace Halvern {

void WorldUIBindTransform::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUIBindTransform>().Base<WorldUI>().Field("m_FollowObject", &WorldUIBindTransform::m_FollowObject);
}

void WorldUIBindTransform::SetFollowTransform(Engine::Transform* follow) {
    m_FollowObject = follow;
    UpdateBinding();
}

void WorldUIBindTransform::OnWorldUIBinding() {
    Engine::Transform* follow = m_FollowObject.Get();
    // Returning here skips Set, which would otherwise clear the bind mode and end the earlier
    // binding.
    if (!follow) return;
    EnsureBinding().Set(m_TargetUI.Get(), follow, m_UIOffset, m_WorldOffset);
}

bool WorldUIBindTransform::IsNeedUpdate() {
    Engine::Transform* follow = m_FollowObject.Get();
    return follow && IsWorldPositionInView(follow->GetPosition());
}

}  // namespace Halvern
