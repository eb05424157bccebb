/*
 * Keeps a bouncing hand image over a target transform. OnPanelOpen picks the target and offset and
 * places the hand at once; Update then calls the same FollowTarget each time, which acts only when
 * the target has moved.
 */
#include "guide/ui/GuideHandPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "guide/ui/GuidePanelArgs.h"

namespace Halvern {

void GuideHandPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideHandPanel>()
        .Base<AbstractPanel>()
        .Field("m_HandImage", &GuideHandPanel::m_HandImage)
        .Field("m_MoveToPos", &GuideHandPanel::m_MoveToPos)
        .Field("m_Button", &GuideHandPanel::m_Button);
}

void GuideHandPanel::OnUIInit() {
    if (Engine::Button* button = m_Button.Get()) button->onClick.AddListener(this, &GuideHandPanel::OnClickButton);
}

void GuideHandPanel::OnPanelOpen(const EventParam& args) {
    if (!args.empty()) {
        if (Engine::Button* button = m_Button.Get()) button->GetGameObject()->SetActive(false);
        // An argument that holds no such reference leaves the target null, and FollowTarget then
        // leaves the hand where it is.
        const auto node = args[0].GetShared<Engine::Ref<Engine::Transform>>();
        m_Target = node ? node->Get() : nullptr;
        Engine::Vector3 offset;
        if (args.size() > 1 && args[1].TryGet(offset)) m_OffsetPos = offset;
    } else {
        m_Target = GetTransform();
        if (Engine::Button* button = m_Button.Get()) button->GetGameObject()->SetActive(true);
        m_OffsetPos = {0.f, -150.f, 0.f};
    }
    // A new opening places the hand even over the spot it pointed at before.
    m_HasOldPos = false;
    FollowTarget();
}

void GuideHandPanel::Update() { FollowTarget(); }

void GuideHandPanel::FollowTarget() {
    const Engine::Transform* target = m_Target.Get();
    Engine::Transform* hand = m_HandImage.Get();
    if (!target || !hand) return;
    const Engine::Vector3 position = target->GetPosition();
    // Placing the hand also starts the bounce, so an unmoved target must return here or the bounce
    // would begin anew on every update. A change in z alone is ignored.
    if (m_HasOldPos && position.x == m_OldPos.x && position.y == m_OldPos.y) return;
    hand->SetPosition(position);
    // The world position is set first and read back as a local one, so the offset counts in the
    // parent's units: local y 200 with offset -150 gives 50.
    const Engine::Vector3 placed = hand->GetLocalPosition() + m_OffsetPos;
    hand->SetLocalPosition(placed);
    Fenmark::Game::GuidePanelArgs::Bob(*hand, placed, m_MoveToPos);
    m_OldPos = position;
    m_HasOldPos = true;
}

void GuideHandPanel::OnClickButton() {
    const Engine::Transform* target = m_Target.Get();
    // Clicks count only when the hand has no target or points at the panel itself.
    if (target == nullptr || target == GetTransform()) EventSystem::S().Send(EngineEventID::OnWorldHandBeClick);
}

}  // namespace Halvern
