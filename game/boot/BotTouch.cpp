/*
 * Reads the UI state a bot checks before it touches, and feeds made-up pointer events to the game.
 * The map test asks the scene flow first and then looks for two open panels through the same panel
 * lookup. A touch goes to two receivers, the UI event queue and the input state, so a press needs
 * its release sent to both as well.
 */
#include "game/boot/BotTouch.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/GameEnums.h"

#include <array>

namespace Fenmark::Game::BotTouch {

Halvern::AbstractPanel* OpenPanel(UIID id) {
    // Without a UI manager every panel counts as closed.
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
    return panel && panel->hasOpen() ? panel : nullptr;
}

bool IsPanelOpen(UIID id) { return OpenPanel(id) != nullptr; }

bool IsMapIdle() {
    const SceneLogicMgr* flow = SceneLogicMgr::S();
    return flow && !flow->isLoading() && flow->CurSceneEnum() == SceneEnum::LevelMap && IsPanelOpen(UIID::MenuBarPanel) &&
           IsPanelOpen(UIID::MiddleUIPanel);
}

bool IsShownButton(const Engine::GameObject* object) {
    if (object == nullptr || !object->IsActiveInHierarchy()) return false;
    // An object with no Button passes on visibility alone.
    const Engine::Button* button = object->GetComponent<Engine::Button>();
    return button == nullptr || button->IsInteractable();
}

std::string PathOf(const Engine::GameObject* object) {
    // Reads the name at once, so object must not be null; a root gives its bare name.
    std::string path = object->GetName();
    for (const Engine::GameObject* up = object->GetParent(); up != nullptr; up = up->GetParent()) {
        // Prepends because the walk runs from leaf to root: P1 under Places becomes "Places/P1".
        path = up->GetName() + "/" + path;
    }
    return path;
}

bool ScreenCentre(Engine::Transform* node, Engine::Vector2& centre) {
    const Engine::RectTransform* rect = Engine::RectTransform::From(node);
    std::array<Engine::Vector2, 4> corners{};
    // node is dereferenced only after a rect was found for it. On failure centre keeps its old
    // value.
    if (!rect || !node->GetGameObject()->IsActiveInHierarchy() || !Engine::RectTransformUtility::GetScreenCorners(rect, corners)) {
        return false;
    }
    // Corners 0 and 2 must be diagonal opposites for their mean to be the centre: (100, 50) and
    // (300, 150) give (200, 100).
    centre = (corners[0] + corners[2]) * 0.5f;
    return true;
}

void Press(Engine::Vector2 screenPosition) {
    Engine::UIEventSystem::QueuePointerDown(screenPosition, 0);
    Engine::Input::InjectPointerDown(screenPosition, 0);
}

void Release(Engine::Vector2 screenPosition) {
    Engine::UIEventSystem::QueuePointerUp(screenPosition, 0);
    Engine::Input::InjectPointerUp(screenPosition, 0);
}

}  // namespace Fenmark::Game::BotTouch
