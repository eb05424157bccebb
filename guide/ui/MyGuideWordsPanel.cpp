/*
 * Keeps a words box beside a target node for as long as the panel is open. OnPanelOpen reads the
 * words, the target and the offset into fields and lays the box out; after that Update calls
 * Layout each frame, which does its work only when the target has moved. The target and offset
 * outlive an opening, which is how a later one can leave them out. Hiding ends with the panel
 * closing itself.
 */
#include "guide/ui/MyGuideWordsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guide/ui/GuidePanelArgs.h"

#include <algorithm>

namespace Fenmark::Game {

void MyGuideWordsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MyGuideWordsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_ObjGuide", &MyGuideWordsPanel::m_ObjGuide)
        .Field("m_TxtTip", &MyGuideWordsPanel::m_TxtTip);
}

Engine::Vector3 MyGuideWordsPanel::GetTipPos() const {
    const Engine::Transform* target = m_Target.Get();
    return target ? target->GetPosition() : Engine::Vector3{};
}

void MyGuideWordsPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // Opened again while the last step's words are leaving (a step that follows another at
    // once): shown again, or the hide's end would close the new words.
    OnBaseOpen();
    Engine::GameObject* box = m_ObjGuide.Get();
    if (!box) return;
    box->SetActive(false);
    if (args.empty()) return;
    box->SetActive(true);
    const GuidePanelArgs entries(args, "MyGuideWordsPanel");
    const std::optional<std::string> words = entries.Words(1);
    if (!words) return;
    if (Engine::Text* tip = m_TxtTip.Get()) tip->SetText(*words);
    // A missing entry is treated like "null": the target of the earlier opening stays.
    if (entries.Count() >= 3 && !entries.IsNullText(2)) {
        m_Target = dynamic_cast<Engine::RectTransform*>(entries.Node(2));
        // Also reached when the node was found but is not a RectTransform, as the cast then gives
        // null.
        if (!m_Target.Get()) return;
    }
    if (entries.Count() >= 4 && !entries.IsNullText(3)) {
        const std::optional<Engine::Vector3> offset = entries.Offset(3);
        if (!offset) return;
        m_OffsetPos = *offset;
    }
    // Each opening lays the box out once, even over a target that has not moved since.
    m_HasOldPos = false;
    Layout();
}

void MyGuideWordsPanel::Layout() {
    const Engine::Transform* target = m_Target.Get();
    Engine::GameObject* box = m_ObjGuide.Get();
    if (!target || !box) return;
    const Engine::Vector3 position = target->GetPosition();
    // Compares the target's position and not the box's, which the bob changes all the time.
    // Without this test the bob would start over each frame and never get anywhere.
    if (m_HasOldPos && position.x == m_OldPos.x && position.y == m_OldPos.y) return;
    Engine::Transform* boxTransform = box->GetTransform();
    Engine::Vector3 placed = GuidePanelArgs::PlaceAtFullSize(*GetTransform(), *boxTransform, position) + m_OffsetPos;
    // The offset is part of what is held: local x 150 with an offset of 80 makes 230 and ends at
    // 200. The y value is not limited.
    placed.x = std::clamp(placed.x, -kMaxOffsetX, kMaxOffsetX);
    boxTransform->SetLocalPosition(placed);
    // Called after the box is placed, since the bob starts from where the box stands; it also ends
    // the bob around the former place.
    GuidePanelArgs::Bob(*boxTransform, placed, m_MoveToPos);
    m_OldPos = position;
    m_HasOldPos = true;
}

void MyGuideWordsPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
