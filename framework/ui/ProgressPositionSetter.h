#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// Places a target along the line from a start to an end local position by a progress value. Main thread only.
class ProgressPositionSetter : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] float progress() const { return m_Progress; }
    void SetProgress(float progress);  // not clamped: 1.5 goes past the end
    void SetTarget(Engine::Transform* target) { m_Target = target; }
    void SetLine(Engine::Vector3 startLocal, Engine::Vector3 endLocal) {
        m_StartLocalPosition = startLocal;
        m_EndLocalPosition = endLocal;
    }

private:
    float m_Progress = 0.f;
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Vector3 m_StartLocalPosition;
    Engine::Vector3 m_EndLocalPosition;
};

}  // namespace Halvern
