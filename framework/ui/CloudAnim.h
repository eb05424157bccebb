#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class ComponentRegistry;
template <class S>
class StructFields;
}  // namespace Engine

namespace Halvern {

// A cloud drifting sideways on a gentle wave inside a rectangle of its parent; every time it leaves the
// rectangle it starts a new path from the edge it travels away from. Main thread only.
class CloudAnim : public Engine::Behaviour {
public:
    // The drifting area as a template writes it: x, y, width, height in the parent's local space.
    struct CloudRect {
        float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
        static void RegisterFields(Engine::StructFields<CloudRect>& fields);
    };

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void SetRect(Engine::Rect rect) { m_Rect = {rect.x, rect.y, rect.width, rect.height}; }
    void SetSpeedX(float speedX) { m_SpeedX = speedX; }
    [[nodiscard]] float GetCurrentSpeed() const { return m_CurrentSpeed; }
    [[nodiscard]] float GetBaseY() const { return m_BaseY; }
    [[nodiscard]] float GetWaveHeight() const { return m_R; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ChoosePath(bool isFirst);

    CloudRect m_Rect;
    float m_SpeedX = 10.f;  // top speed, units per second (30 at least)
    float m_R = 5.f;        // wave height
    float m_BaseY = 0.f;
    float m_CurrentSpeed = 0.f;
    Engine::Vector3 m_OriPosition;
};

}  // namespace Halvern
