#pragma once

#include "framework/ui/WorldUI.h"

namespace Halvern {

// Keeps its UI element over a fixed world position.
class WorldUIBindPos : public WorldUI {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Engine::Vector3 followPosition() const { return m_FollowPosition; }
    void SetFollowPosition(Engine::Vector3 position);

protected:
    void OnWorldUIBinding() override;
    [[nodiscard]] bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

private:
    Engine::Vector3 m_FollowPosition;  // world position
};

}  // namespace Halvern
