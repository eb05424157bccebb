#pragma once

#include "framework/ui/WorldUI.h"

namespace Halvern {

// Keeps its UI element over a scene object. A followed object that is destroyed counts
// as out of view, and the binding drops it.
class WorldUIBindTransform : public WorldUI {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Transform* followTransform() const { return m_FollowObject.Get(); }
    // Null leaves the element bound to the previous object.
    void SetFollowTransform(Engine::Transform* follow);

protected:
    void OnWorldUIBinding() override;
    [[nodiscard]] bool IsNeedUpdate() override;

private:
    Engine::Ref<Engine::Transform> m_FollowObject;  // may be null
};

}  // namespace Halvern
