#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Transform;
}  // namespace Engine

namespace Halvern {

// A fold-out menu: the children of the context root are its sub-buttons, used from
// the last child backwards; the controller button opens and closes it. Main thread only.
class PopupMenu : public Engine::Behaviour {
public:
    enum class eState { kNone = 0, kPull = 1, kPop = 2 };
    using ClickListener = Engine::UIEvent<>::Listener;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void SetControllerButtonText(std::string_view text);
    void ResetSubButtons() { m_ButtonCount = 0; }
    // False when every child is already in use.
    bool AddSubButton(std::string_view name, ClickListener listener);
    // The sub-button's transform, or nullptr when every child is in use.
    Engine::Transform* AddCustomSubButton(ClickListener listener);
    void Pull(bool anim = true);  // close
    void Pop(bool anim = true);   // open
    [[nodiscard]] eState currentState() const { return m_CurrentState; }
    [[nodiscard]] int buttonCount() const { return m_ButtonCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnControllerClick();
    Engine::Transform* ReserveSubButton(ClickListener listener);

    Engine::Vector3 m_Direction{0.f, 1.f, 0.f};  // the way the buttons stack
    Engine::Ref<Engine::Transform> m_ContextRoot;
    float m_AnimSpeed = 200.f;                    // units per second
    Engine::Ref<Engine::Button> m_ControllerButton;
    Engine::Ref<Engine::Image> m_DirImage;        // the arrow, may be null
    eState m_CurrentState = eState::kNone;
    int m_ButtonCount = 0;                        // sub-buttons in use, from the last child back
};

}  // namespace Halvern
