#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Keeps its object at a followed transform's position (scaled per axis) plus an offset,
// after each frame's updates; optionally facing the target.
class FollowTarget : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Transform* target() const { return m_Target.Get(); }
    // Places the object at once.
    void SetTarget(Engine::Transform* target);
    void SetOffset(Engine::Vector3 offset) { m_Offset = offset; }
    void SetAxis(Engine::Vector3 axis) { m_Axis = axis; }
    void SetLookAtTarget(bool isLooking) { m_LookAtTarget = isLooking; }

    void LateUpdate() override { Place(); }

private:
    void Place();

    Engine::Ref<Engine::Transform> m_Target;
    Engine::Vector3 m_Offset;
    Engine::Vector3 m_Axis = Engine::Vector3::One();
    bool m_LookAtTarget = false;
};

}  // namespace Halvern
