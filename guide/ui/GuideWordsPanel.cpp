/*
 * Lays out a words box and a pointing hand from the list the panel is opened with. OnPanelOpen
 * hides both, then works through the entries in order, and each further entry adds one step: the
 * words, the box's node, its offset, the hand's node and the hand's goal. A short list is
 * therefore a valid way to ask for less, and an entry that fails leaves the earlier steps in
 * place. When the hide animation is over the panel closes itself.
 */
#include "guide/ui/GuideWordsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/ui/GuidePanelArgs.h"

namespace Fenmark::Game {

void GuideWordsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideWordsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_ObjGuide", &GuideWordsPanel::m_ObjGuide)
        .Field("m_ImgGuideHand", &GuideWordsPanel::m_ImgGuideHand);
}

void GuideWordsPanel::OnPanelOpen(const Halvern::EventParam& args) {
    // Opened again while the last step's words are leaving (a step that follows another at
    // once): shown again, or the hide's end would close the new words.
    OnBaseOpen();
    Engine::GameObject* box = m_ObjGuide.Get();
    Engine::Image* hand = m_ImgGuideHand.Get();
    if (!box || !hand) return;
    // Hidden before any entry is read, so that an opening that stops early does not show the box
    // or hand of the one before.
    box->SetActive(false);
    hand->GetGameObject()->SetActive(false);
    // A new opening starts the hand's slide over rather than adding a second one.
    Engine::Tweens::Kill(hand->GetTransform());
    const GuidePanelArgs entries(args, "GuideWordsPanel");
    // The words are entry 1, so a list with fewer than two entries leaves both hidden.
    if (entries.Count() < 2) return;

    box->SetActive(true);
    const std::optional<std::string> words = entries.Words(1);
    if (!words) return;
    if (auto* text = box->GetComponentInChildren<Engine::Text>(true)) text->SetText(*words);

    if (entries.Count() < 3) return;
    const Engine::Transform* boxNode = entries.Node(2);
    if (!boxNode) return;
    Engine::Transform* boxTransform = box->GetTransform();
    // The returned position is not needed, because the box stays where it was put and the offset
    // below is added to its local position.
    GuidePanelArgs::PlaceAtFullSize(*GetTransform(), *boxTransform, boxNode->GetPosition());
    if (entries.Count() < 4) return;
    const std::optional<Engine::Vector3> offset = entries.Offset(3);
    if (!offset) return;
    boxTransform->SetLocalPosition(boxTransform->GetLocalPosition() + *offset);

    if (entries.Count() < 5) return;
    const Engine::Transform* handNode = entries.Node(4);
    if (!handNode) return;
    hand->GetGameObject()->SetActive(true);
    Engine::Transform& handTransform = *hand->GetTransform();
    // Measuring moves the hand itself: after this call it stands on the start, and after the one
    // for the goal it stands on the goal.
    const Engine::Vector3 start = GuidePanelArgs::PlaceAtFullSize(*GetTransform(), handTransform, handNode->GetPosition());
    if (entries.Count() < 6) return;
    const Engine::Transform* goal = entries.Node(5);
    if (!goal) return;
    const Engine::Vector3 end = GuidePanelArgs::PlaceAtFullSize(*GetTransform(), handTransform, goal->GetPosition());
    // Back to the start before the tween is made, or the slide would begin at its own end and show
    // no movement.
    handTransform.SetLocalPosition(start);
    // Loops without end and jumps back to the start after each second; the Kill at the next
    // opening ends it.
    Engine::TransformTweens::LocalMove(&handTransform, end, 1.f)
        .SetLoops(-1, Engine::LoopType::kRestart)
        .SetEase(Engine::Ease::kLinear);
}

void GuideWordsPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
