/*
 * Blocks panel input and drives one node by hand: the start finds the node, sets the block and
 * hooks the frame update, which passes the live node to the subclass each frame. The finish, or
 * the loss of the node, lifts the block and removes the hook. Commands that are hooked also stand
 * in a shared list in start order, from which the current one is picked.
 */
#include "guide/core/InputHackCommand.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

#include <algorithm>

namespace Halvern {

// The frame hook and the shared list both hold raw pointers to this command, so neither may
// outlive it.
InputHackCommand::~InputHackCommand() { RemoveHook(); }

void InputHackCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
}

void InputHackCommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    m_TargetButton = node;
    // A press left over from an earlier run must not count for this one.
    m_HasDown = false;
    SetBlocked(true);
    if (AppLoopMgr* loop = AppLoopMgr::S()) {
        loop->onUpdate += Run<>(this, &InputHackCommand::Update);
        m_IsHooked = true;
        s_Blocking.push_back(this);
    }
}

void InputHackCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    SetBlocked(false);
    RemoveHook();
}

void InputHackCommand::SetBlocked(bool isBlocked) {
    if (UIMgr* mgr = UIMgr::Find()) mgr->SetTopPanelHideMask(isBlocked ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void InputHackCommand::RemoveHook() {
    // Runs even when not hooked; erasing an absent entry does nothing, so repeated calls are
    // harmless.
    std::erase(s_Blocking, this);
    if (!m_IsHooked) return;
    m_IsHooked = false;
    if (AppLoopMgr* loop = AppLoopMgr::Live()) loop->onUpdate -= Run<>(this, &InputHackCommand::Update);
}

void InputHackCommand::Update() {
    Engine::Transform* node = m_TargetButton.Get();
    if (!node) {
        // The UI must not stay dead to input for a node that is gone.
        Log::w("{0}: its node was destroyed; the panels take input again", ToString());
        // With the hook gone this branch runs once, not every frame. The step itself is not
        // finished here.
        RemoveHook();
        SetBlocked(false);
        return;
    }
    OnFrame(*node);
}

void InputHackCommand::FinishStepAndClick(Engine::Transform& node) {
    // Ending the step may destroy the node, so a checked reference is taken first and the node
    // parameter is not used afterwards. Past that call only locals are touched, not this command's
    // members.
    const Engine::Ref<Engine::GameObject> target(node.GetGameObject());
    FinishStep();
    if (!target) return;
    Engine::PointerEventData click;
    click.position = Engine::Input::GetMousePosition();
    // Press and release share one position, so the event carries no movement.
    click.pressPosition = click.position;
    Engine::ExecuteEvents::Send(target.Get(), Engine::PointerEventKind::kClick, click);
}

bool InputHackCommand::CheckIsTouchInTarget() const {
    const Engine::Transform* node = m_TargetButton.Get();
    if (!node) return false;
    const Engine::GraphicRaycaster* raycaster = node->GetGameObject()->GetComponentInParent<Engine::GraphicRaycaster>(true);
    if (!raycaster) return false;
    raycaster->Raycast(Engine::Input::GetMousePosition(), m_Result);
    if (m_Result.empty()) return false;
    bool isHit = false;
    // One hit under the node is enough, whatever else lies at the pointer; the walk stops at the
    // first found.
    for (auto it = m_Result.rbegin(); it != m_Result.rend() && !isHit; ++it) {
        const Engine::GameObject* hit = it->gameObject.Get();
        isHit = hit && hit->GetTransform()->IsChildOf(node);
    }
    // The buffer is shared by all these commands, so it is emptied to keep no references to hit
    // objects between tests.
    m_Result.clear();
    return isHit;
}

Engine::Transform* InputHackCommand::targetButton() const { return m_IsHooked ? m_TargetButton.Get() : nullptr; }

InputHackCommand* InputHackCommand::Current() {
    // Walks from the newest back, skipping dead nodes: with A, B and C started in turn and C's
    // node destroyed, the answer is B.
    for (auto it = s_Blocking.rbegin(); it != s_Blocking.rend(); ++it) {
        if ((*it)->targetButton()) return *it;
    }
    return nullptr;
}

}  // namespace Halvern
