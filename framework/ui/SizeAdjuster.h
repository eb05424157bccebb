#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Keeps its own UI rectangle the size of a target's plus an offset, every frame. Main thread only.
class SizeAdjuster : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void SetTarget(Engine::RectTransform* target) { m_Target = target; }
    void SetOffset(Engine::Vector2 offset) { m_Offset = offset; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Vector2 m_Offset;
    Engine::Ref<Engine::RectTransform> m_SelfTransform;  // own rectangle, taken when it wakes
};

}  // namespace Halvern
