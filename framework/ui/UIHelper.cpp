/*
 * Recolours UI trees, re-parents objects through UIMgr and tests the first touch against the UI.
 * Grey and normal are the same recursive walk with a fixed colour, so normal writes white and does
 * not bring back an earlier tint.
 */
#include "framework/ui/UIHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

void UIHelper::AttachUI(Engine::GameObject* go, Engine::Transform* parent) { UIMgr::InitOpenUIParam(go, parent); }

void UIHelper::SetUINodeColor(Engine::GameObject* go, Engine::Color color) {
    if (!go) return;
    if (Engine::Image* image = go->GetComponent<Engine::Image>()) image->SetColor(color);
    if (Engine::Text* text = go->GetComponent<Engine::Text>()) text->SetColor(color);
    // Children are visited even when the node itself has neither image nor text.
    for (int i = 0; i < go->GetChildCount(); ++i) SetUINodeColor(go->GetChild(i), color);
}

void UIHelper::SetUINodeGrey(Engine::GameObject* go) { SetUINodeColor(go, kGrey); }

void UIHelper::SetUINodeNormal(Engine::GameObject* go) { SetUINodeColor(go, Engine::Color::White()); }

bool UIHelper::IsPointOverSceneObjectMobile() {
    if (Engine::Input::GetTouchCount() == 0) return false;
    const std::vector<Engine::TouchPoint> touches = Engine::Input::GetTouches();
    // The list is shared between calls to reuse its storage. It is emptied first so that old hits
    // cannot count, and again afterwards so that no results are kept.
    s_RaycastResults.clear();
    Engine::UIEventSystem::RaycastAll(touches.front().position, s_RaycastResults);
    const bool isOver = !s_RaycastResults.empty();
    s_RaycastResults.clear();
    return isOver;
}

}  // namespace Halvern
