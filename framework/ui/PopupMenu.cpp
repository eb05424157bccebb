/*
 * Drives a fold-out list of buttons that are children of one root transform. Waking hooks the
 * controller button and closes the menu; later clicks flip it by the stored state. Callers claim
 * children one at a time, and the claimed count is handed to both slides, so buttons are best
 * added before the menu opens.
 */
#include "framework/ui/PopupMenu.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/FoldOutButtons.h"
#include "framework/ui/UIFinder.h"

namespace Halvern {

void PopupMenu::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PopupMenu>()
        .Field("m_Direction", &PopupMenu::m_Direction)
        .Field("m_ContextRoot", &PopupMenu::m_ContextRoot)
        .Field("m_AnimSpeed", &PopupMenu::m_AnimSpeed)
        .Field("m_ControllerButton", &PopupMenu::m_ControllerButton)
        .Field("m_DirImage", &PopupMenu::m_DirImage);
}

void PopupMenu::Awake() {
    if (Engine::Button* button = m_ControllerButton.Get()) button->onClick.AddListener(this, &PopupMenu::OnControllerClick);
    Pull(false);
}

void PopupMenu::OnDestroy() {
    // The controller may outlive the menu (it can sit outside the menu's object).
    if (Engine::Button* button = m_ControllerButton.Get()) {
        button->onClick.RemoveListener(this, &PopupMenu::OnControllerClick);
    }
}

void PopupMenu::OnControllerClick() {
    // Only kPop closes; kNone and kPull both open. Waking leaves the state at kPull when there is
    // a root, so the first click opens the menu.
    if (m_CurrentState == eState::kPop) Pull();
    else Pop();
}

void PopupMenu::SetControllerButtonText(std::string_view text) {
    Engine::Button* button = m_ControllerButton.Get();
    if (!button) return;
    if (auto* label = UIFinder::Find<Engine::Text>(button->GetTransform(), "Text")) label->SetText(std::string(text));
}

Engine::Transform* PopupMenu::ReserveSubButton(ClickListener listener) {
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root || m_ButtonCount >= root->GetChildCount()) return nullptr;
    ++m_ButtonCount;
    // The count is raised first, so it serves as the distance from the end: with 5 children the
    // first call takes index 4 and the second index 3. The check above keeps the index from going
    // below 0.
    Engine::Transform* child = root->GetChild(root->GetChildCount() - m_ButtonCount);
    if (auto* button = child->GetGameObject()->GetComponent<Engine::Button>()) {
        // ResetSubButtons only zeroes the count, so a reused child still carries its earlier
        // listener; without this, one click would run both. An empty listener leaves the button
        // with none.
        button->onClick.RemoveAllListeners();
        if (!listener.IsEmpty()) button->onClick.AddListener(std::move(listener));
    }
    return child;
}

bool PopupMenu::AddSubButton(std::string_view name, ClickListener listener) {
    Engine::Transform* child = ReserveSubButton(std::move(listener));
    if (!child) return false;
    // A child without a label stays reserved, and the call still returns true.
    if (auto* label = UIFinder::Find<Engine::Text>(child, "Text")) label->SetText(std::string(name));
    return true;
}

Engine::Transform* PopupMenu::AddCustomSubButton(ClickListener listener) { return ReserveSubButton(std::move(listener)); }

void PopupMenu::Pop(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    m_CurrentState = eState::kPop;
    // The arrow turns over the time the slide returns, so both take equally long.
    const float moveTime = FoldOutButtons::Pop(root, m_Direction, 5.f, m_ButtonCount, m_AnimSpeed);
    if (Engine::Image* arrow = m_DirImage.Get())
        Engine::TransformTweens::LocalRotate(arrow->GetTransform(), {0.f, 0.f, 180.f}, moveTime);
}

void PopupMenu::Pull(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    m_CurrentState = eState::kPull;
    const float moveTime = FoldOutButtons::Pull(root, m_ButtonCount, m_AnimSpeed);
    if (Engine::Image* arrow = m_DirImage.Get())
        Engine::TransformTweens::LocalRotate(arrow->GetTransform(), {0.f, 0.f, 0.f}, moveTime);
}

}  // namespace Halvern
