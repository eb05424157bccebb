#include "framework/ui/PopupAction.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Halvern {

void PopupAction::PopItem::RegisterFields(Engine::StructFields<PopItem>& fields) {
    fields.Field("m_StartPos", &PopItem::m_StartPos)
        .Field("m_EndPos", &PopItem::m_EndPos)
        .Field("m_ContextRoot", &PopItem::m_ContextRoot)
        .Field("m_AnimSpeed", &PopItem::m_AnimSpeed)
        .Field("m_DirImage", &PopItem::m_DirImage);
}

void PopupAction::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PopupAction>()
        .Field("m_PopItemArray", &PopupAction::m_PopItemArray)
        .Field("m_ControlButton", &PopupAction::m_ControlButton);
}

void PopupAction::Awake() {
    if (Engine::Button* button = m_ControlButton.Get()) button->onClick.AddListener(this, &PopupAction::OnClick);
    Pop();
}

void PopupAction::OnDestroy() {
    // The control button may outlive the group (it can sit outside the group's object).
    if (Engine::Button* button = m_ControlButton.Get()) button->onClick.RemoveListener(this, &PopupAction::OnClick);
}

void PopupAction::OnClick() {
    if (m_CurrentState == eState::kPop) {
        Pull();
    } else {
        Pop();
    }
}

void PopupAction::Pull(bool /*anim*/) {
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPull) return;
    m_CurrentState = eState::kPull;
    for (const PopItem& item : m_PopItemArray) Slide(item, item.m_EndPos, {0.f, 0.f, 0.f});
}

void PopupAction::Pop(bool /*anim*/) {
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPop) return;
    m_CurrentState = eState::kPop;
    for (const PopItem& item : m_PopItemArray) Slide(item, item.m_StartPos, {0.f, 0.f, 180.f});
}

void PopupAction::Slide(const PopItem& item, Engine::Vector3 to, Engine::Vector3 dirAngles) {
    Engine::Transform* root = item.m_ContextRoot.Get();
    if (!root) return;
    // Kill on both ways, so a click mid-slide turns the item round instead of two moves fighting.
    // A stopped speed would never arrive: jump there at once instead.
    const float distance = Engine::Vector3::Distance(root->GetLocalPosition(), to);
    const float duration = item.m_AnimSpeed > 0.f ? distance / item.m_AnimSpeed : 0.f;
    Engine::Tweens::Kill(root);
    // Each tween is keyed to the transform it moves, so a destroyed item drops it untouched.
    Engine::TransformTweens::LocalMove(root, to, duration);
    if (Engine::Image* dir = item.m_DirImage.Get()) {
        Engine::Tweens::Kill(dir->GetTransform());
        Engine::TransformTweens::LocalRotate(dir->GetTransform(), dirAngles, duration);
    }
}

}  // namespace Halvern
