#include "guide/core/ButtonHackCommand.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/AppLoopMgr.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Halvern {
namespace {

void SetMask(PanelHideMask mask) {
    if (UIMgr* mgr = UIMgr::Find()) mgr->SetTopPanelHideMask(mask);
}

Engine::PointerEventData PointerAt(Engine::Vector2 position) {
    Engine::PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    return data;
}

}  // namespace

ButtonHackCommand::~ButtonHackCommand() { RemoveHook(); }

void ButtonHackCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    m_Finder = GuideArg::As<IUINodeFinder>(args, 0);
}

void ButtonHackCommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    m_TargetButton = node;
    m_HasDown = false;
    SetMask(PanelHideMask::UnInteractive);
    if (AppLoopMgr* loop = AppLoopMgr::S()) {
        loop->onUpdate += Run<>(this, &ButtonHackCommand::Update);
        m_IsHooked = true;
    }
}

void ButtonHackCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    SetMask(PanelHideMask::None);
    RemoveHook();
}

void ButtonHackCommand::RemoveHook() {
    if (!m_IsHooked) return;
    m_IsHooked = false;
    if (AppLoopMgr* loop = AppLoopMgr::Live()) loop->onUpdate -= Run<>(this, &ButtonHackCommand::Update);
}

void ButtonHackCommand::Update() {
    Engine::Transform* node = m_TargetButton.Get();
    if (!node) {
        // The UI must not stay dead to input for a node that is gone.
        Log::w("ButtonHackCommand: its node was destroyed; the panels take input again");
        RemoveHook();
        SetMask(PanelHideMask::None);
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0) && CheckIsTouchInTarget()) {
        m_HasDown = true;
        Engine::PointerEventData down = PointerAt(Engine::Input::GetMousePosition());
        Engine::ExecuteEvents::Send(node->GetGameObject(), Engine::PointerEventKind::kDown, down);
    }
    if (m_HasDown && Engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        if (CheckIsTouchInTarget()) {
            // The step's end gives the panels their input back before the click arrives.
            const Engine::Ref<Engine::GameObject> target(node->GetGameObject());
            FinishStep();
            if (target) {
                Engine::PointerEventData click = PointerAt(Engine::Input::GetMousePosition());
                Engine::ExecuteEvents::Send(target.Get(), Engine::PointerEventKind::kClick, click);
            }
        }
    }
}

bool ButtonHackCommand::CheckIsTouchInTarget() const {
    const Engine::Transform* node = m_TargetButton.Get();
    if (!node) return false;
    const Engine::GraphicRaycaster* raycaster = node->GetGameObject()->GetComponentInParent<Engine::GraphicRaycaster>(true);
    if (!raycaster) return false;
    raycaster->Raycast(Engine::Input::GetMousePosition(), m_Result);
    if (m_Result.empty()) return false;
    bool isHit = false;
    for (auto it = m_Result.rbegin(); it != m_Result.rend() && !isHit; ++it) {
        const Engine::GameObject* hit = it->gameObject.Get();
        isHit = hit && hit->GetTransform()->IsChildOf(node);
    }
    m_Result.clear();
    return isHit;
}

}  // namespace Halvern
