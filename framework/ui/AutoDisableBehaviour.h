#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Deactivates its object a delay of game time after being enabled. Main thread only.
class AutoDisableBehaviour : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] float delayTime() const { return m_DelayTime; }
    void SetDelayTime(float seconds) { m_DelayTime = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeUp(int tick);

    float m_DelayTime = -1.f;  // 0 or less: never
    int m_TimeItemID = 0;      // the pending timer, 0 when none
};

}  // namespace Halvern
