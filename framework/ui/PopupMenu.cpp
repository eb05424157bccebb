#include "framework/ui/PopupMenu.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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

void PopupMenu::OnControllerClick() {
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
    Engine::Transform* child = root->GetChild(root->GetChildCount() - m_ButtonCount);
    if (auto* button = child->GetGameObject()->GetComponent<Engine::Button>()) {
        button->onClick.RemoveAllListeners();
        if (!listener.IsEmpty()) button->onClick.AddListener(std::move(listener));
    }
    return child;
}

bool PopupMenu::AddSubButton(std::string_view name, ClickListener listener) {
    Engine::Transform* child = ReserveSubButton(std::move(listener));
    if (!child) return false;
    if (auto* label = UIFinder::Find<Engine::Text>(child, "Text")) label->SetText(std::string(name));
    return true;
}

Engine::Transform* PopupMenu::AddCustomSubButton(ClickListener listener) { return ReserveSubButton(std::move(listener)); }

void PopupMenu::Pop(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    m_CurrentState = eState::kPop;
    Engine::Vector3 offset{5.f * m_Direction.x, 5.f * m_Direction.y, 0.f};
    float moveTime = 0.f;
    const int childCount = root->GetChildCount();
    for (int k = 0; k < childCount; ++k) {
        Engine::Transform* child = root->GetChild(childCount - 1 - k);
        Engine::Tweens::Kill(child);
        if (k < m_ButtonCount) {
            const Engine::RectTransform* rect = Engine::RectTransform::From(child);
            const Engine::Rect area = rect ? rect->GetRect() : Engine::Rect{};
            offset += Engine::Vector3{area.width * m_Direction.x, area.height * m_Direction.y, 0.f};
            moveTime = m_AnimSpeed > 0.f ? (child->GetLocalPosition() - offset).Magnitude() / m_AnimSpeed : 0.f;
            Engine::TransformTweens::LocalMove(child, offset, moveTime);
            child->GetGameObject()->SetActive(true);
        } else {
            child->GetGameObject()->SetActive(false);
        }
    }
    if (Engine::Image* arrow = m_DirImage.Get())
        Engine::TransformTweens::LocalRotate(arrow->GetTransform(), {0.f, 0.f, 180.f}, moveTime);
}

void PopupMenu::Pull(bool anim) {
    (void)anim;  // both forms animate
    Engine::Transform* root = m_ContextRoot.Get();
    if (!root) return;
    m_CurrentState = eState::kPull;
    float moveTime = 0.f;
    const int childCount = root->GetChildCount();
    for (int k = 0; k < childCount; ++k) {
        Engine::Transform* child = root->GetChild(childCount - 1 - k);
        Engine::Tweens::Kill(child);
        if (k < m_ButtonCount) {
            moveTime = m_AnimSpeed > 0.f ? child->GetLocalPosition().Magnitude() / m_AnimSpeed : 0.f;
            Engine::Ref<Engine::GameObject> item(child->GetGameObject());
            Engine::TransformTweens::LocalMove(child, Engine::Vector3{}, moveTime).OnComplete([item] {
                if (Engine::GameObject* go = item.Get()) go->SetActive(false);
            });
        } else {
            child->GetGameObject()->SetActive(false);
        }
    }
    if (Engine::Image* arrow = m_DirImage.Get())
        Engine::TransformTweens::LocalRotate(arrow->GetTransform(), {0.f, 0.f, 0.f}, moveTime);
}

}  // namespace Halvern
