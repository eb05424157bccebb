#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// Turns an object for ever, one full turn per duration, from the moment it is enabled. Main thread only.
class RotateForever : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void StartAnim(Engine::Transform* target);
    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetClockwise(bool isClockwise) { clockwise = isClockwise; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Transform> m_object;  // own transform when not set
    float m_Duration = 5.f;                   // seconds per turn
    bool clockwise = true;
    bool y_Axis = false;                      // turn about y instead of z
};

}  // namespace Halvern
