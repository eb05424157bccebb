/*
 * Opens and closes a group of buttons by handing the context root to FoldOutButtons. Waking counts
 * the buttons, hooks up the controller and closes the menu; after that each click goes to Pop or
 * Pull, depending on the recorded state.
 */
#include "framework/ui/CustomPopopMeau.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ui/FoldOutButtons.h"

namespace Halvern {

void CustomPopopMeau::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CustomPopopMeau>()
        .Field("m_Direction", &CustomPopopMeau::m_Direction)
        .Field("m_ContextRoot", &CustomPopopMeau::m_ContextRoot)
        .Field("m_AnimSpeed", &CustomPopopMeau::m_AnimSpeed)
        .Field("m_ControllerButton", &CustomPopopMeau::m_ControllerButton);
}

void CustomPopopMeau::Awake() {
    // Counted once, so children added later are not in the number given to FoldOutButtons. Without
    // a root it stays 0.
    if (Engine::Transform* root = m_ContextRoot.Get()) m_ButtonCount = root->GetChildCount();
    if (Engine::Button* button = m_ControllerButton.Get()) {
        button->onClick.AddListener(this, &CustomPopopMeau::OnControllerClick);
    }
    // Comes after the count, which Pull passes on.
    Pull(false);
}

void CustomPopopMeau::OnDestroy() {
    // The controller may outlive the menu (it can sit outside the menu's object).
    if (Engine::Button* button = m_ControllerButton.Get()) {
        button->onClick.RemoveListener(this, &CustomPopopMeau::OnControllerClick);
    }
}

void CustomPopopMeau::OnControllerClick() {
    // Any state but kPop counts as closed, so a click in kNone opens the menu.
    if (m_CurrentState == eState::kPop) Pull();
    else Pop();
}

void CustomPopopMeau::Pop(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    // Set only once a root is found, and before the buttons are told to move: the state is the
    // direction last asked for.
    m_CurrentState = eState::kPop;
    FoldOutButtons::Pop(root, m_Direction, 4.f, m_ButtonCount, m_AnimSpeed);
}

void CustomPopopMeau::Pull(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    m_CurrentState = eState::kPull;
    FoldOutButtons::Pull(root, m_ButtonCount, m_AnimSpeed);
}

}  // namespace Halvern
