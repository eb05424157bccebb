/*
 * Listens to a found button from the step's start until the click, the finish or the destructor,
 * each of which goes through Forget.
 */
#include "guide/core/ButtonCommand.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "guide/core/IUINodeFinder.h"

namespace Halvern {

ButtonCommand::~ButtonCommand() { Forget(); }

void ButtonCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
}

void ButtonCommand::OnStart() {
    // Searched anew on each start, so a node that appears after the load can still be found.
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    Engine::Button* button = node ? node->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    m_TargetButton = button;
    button->onClick.AddListener(this, &ButtonCommand::OnClick);
}

void ButtonCommand::OnClick() {
    // Unsubscribes first, so nothing is left attached when the step ends.
    Forget();
    FinishStep();
}

void ButtonCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    Forget();
}

void ButtonCommand::Forget() {
    // Repeated calls do nothing, as the reference is cleared below.
    if (Engine::Button* button = m_TargetButton.Get()) button->onClick.RemoveListener(this, &ButtonCommand::OnClick);
    m_TargetButton = nullptr;
}

}  // namespace Halvern
