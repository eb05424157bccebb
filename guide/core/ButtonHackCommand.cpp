/*
 * Turns a mouse press and release over the target into a pointer-down event and the click that
 * ends the step. m_HasDown links the two across frames: a release counts only after a press that
 * began on the target, and one that lands elsewhere drops that press.
 */
#include "guide/core/ButtonHackCommand.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ExecuteEvents.h"

namespace Halvern {

void ButtonHackCommand::OnFrame(Engine::Transform& node) {
    if (Engine::Input::GetMouseButtonDown(0) && CheckIsTouchInTarget()) {
        m_HasDown = true;
        Engine::PointerEventData down;
        down.position = Engine::Input::GetMousePosition();
        down.pressPosition = down.position;
        Engine::ExecuteEvents::Send(node.GetGameObject(), Engine::PointerEventKind::kDown, down);
    }
    if (m_HasDown && Engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        // The step's end gives the panels their input back before the click arrives.
        if (CheckIsTouchInTarget()) FinishStepAndClick(node);
    }
}

}  // namespace Halvern
