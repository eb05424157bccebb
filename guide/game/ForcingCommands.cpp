/*
 * Adds the game's side to the framework's forced input: a tap that also switches the level map's
 * buttons by event, a click taken on release, and a drag passed on to one node.
 */
#include "guide/game/ForcingCommands.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

namespace {

void SendMapButtonsClickable(bool isClickable) {
    Halvern::EventSystem::S().Send(EventID::OnRefreshLevelMapBtnClickStatus, {Engine::Value(isClickable)});
}

}  // namespace

void MyButtonHackCommand::SetBlocked(bool isBlocked) {
    // The map buttons go off before the base blocks and come back after it unblocks, so their
    // block encloses the base's.
    if (isBlocked) SendMapButtonsClickable(false);
    ButtonHackCommand::SetBlocked(isBlocked);
    if (!isBlocked) SendMapButtonsClickable(true);
}

void MyButtonClickHackCommand::OnFrame(Engine::Transform& node) {
    if (Engine::Input::GetMouseButtonUp(0) && CheckIsTouchInTarget()) FinishStepAndClick(node);
}

void ButtonDragCommand::OnFrame(Engine::Transform& node) {
    Engine::GameObject* target = node.GetGameObject();
    const Engine::Vector2 at = Engine::Input::GetMousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        m_HasDown = true;
        m_Drag = {};
        m_Drag.position = at;
        m_Drag.pressPosition = at;
        Engine::ExecuteEvents::Send(target, Engine::PointerEventKind::kBeginDrag, m_Drag);
    }
    if (!m_HasDown) return;
    // The delta needs the old position, so it comes first: from (10, 10) to (13, 14) it is (3, 4).
    // On the press frame it is zero.
    m_Drag.delta = at - m_Drag.position;
    m_Drag.position = at;
    Engine::ExecuteEvents::Send(target, Engine::PointerEventKind::kDrag, m_Drag);
    if (Engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        Engine::ExecuteEvents::Send(target, Engine::PointerEventKind::kEndDrag, m_Drag);
    }
}

}  // namespace Fenmark::Game
