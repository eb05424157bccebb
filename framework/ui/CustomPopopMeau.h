#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// A fold-out menu whose buttons are all the children of its context root (no sub-button
// API, no arrow); the controller button opens and closes it. Main thread only.
class CustomPopopMeau : public Engine::Behaviour {
public:
    enum class eState { kNone = 0, kPull = 1, kPop = 2 };

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Pull(bool anim = true);  // close
    void Pop(bool anim = true);   // open
    [[nodiscard]] eState currentState() const { return m_CurrentState; }
    [[nodiscard]] int buttonCount() const { return m_ButtonCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnControllerClick();

    Engine::Vector3 m_Direction{0.f, 1.f, 0.f};  // the way the buttons stack
    Engine::Ref<Engine::Transform> m_ContextRoot;
    float m_AnimSpeed = 200.f;                    // units per second
    Engine::Ref<Engine::Button> m_ControllerButton;
    eState m_CurrentState = eState::kNone;
    int m_ButtonCount = 0;                        // every child of the context root, counted on waking
};

}  // namespace Halvern
