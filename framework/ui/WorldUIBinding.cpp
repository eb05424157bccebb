/*
 * Carries a world point over to the UI camera's space and puts the element there. Set stores what
 * to follow and picks the mode; Update then runs Place, which checks that the handles still live,
 * projects the point through both cameras and moves the element. The dirty flag forces a placement
 * even when the projected point has not changed.
 */
#include "framework/ui/WorldUIBinding.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"

#include <exception>

namespace Halvern {

void WorldUIBinding::Set(Engine::Transform* ui, Engine::Transform* world, Engine::Vector3 uiOffset,
                         Engine::Vector3 worldOffset) {
    // The mode stays None until the values are stored, so a rejected call also ends the binding
    // that was there before.
    m_BindMode = BindMode::None;
    if (!ui || !world || !ui->IsAlive() || !world->IsAlive()) return;
    m_TargetUI = ui;
    m_TargetObject = world;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Transform;
}

void WorldUIBinding::Set(Engine::Transform* ui, Engine::Vector3 position, Engine::Vector3 uiOffset,
                         Engine::Vector3 worldOffset) {
    m_BindMode = BindMode::None;
    if (!ui || !ui->IsAlive()) return;
    m_TargetUI = ui;
    m_TargetObject.Reset();
    m_TargetPosition = position;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Position;
}

Engine::Camera* WorldUIBinding::FindUICamera() {
    // The UI manager's root when it has one; a scene search only before the manager
    // exists (tools, tests), since every bar of a battle asks once per frame.
    const UIMgr* uiMgr = UIMgr::Find();
    UIRoot* root = uiMgr ? uiMgr->uiRoot() : nullptr;
    if (!root) root = Engine::Object::FindObjectOfType<UIRoot>();
    return root ? root->uiCamera() : nullptr;
}

void WorldUIBinding::Update() {
    try {
        // A standard exception from a placement is logged here and does not reach the frame hook
        // that asked for it.
        Place();
    } catch (const std::exception& e) {
        Log::e(e, "WorldUIBinding.Update");
    }
}

void WorldUIBinding::Place() {
    if (m_BindMode == BindMode::None) return;
    // A destroyed element or followed object ends the binding; neither is touched again.
    if (!m_TargetUI || (m_BindMode == BindMode::Transform && !m_TargetObject)) {
        LOG_W("WorldUIBinding: the UI element or the followed object is gone, binding dropped.");
        m_BindMode = BindMode::None;
        m_TargetUI.Reset();
        m_TargetObject.Reset();
        return;
    }
    Engine::Camera* mainCamera = Engine::Camera::GetMain();
    Engine::Camera* uiCamera = FindUICamera();
    // The dirty flag is left set, so a later Update with both cameras present still places the
    // element.
    if (!mainCamera || !uiCamera) {
        LOG_E("WorldUIBinding: no {0} camera to place the element with.", mainCamera ? "UI" : "main");
        return;
    }
    const Engine::Vector3 worldPoint =
        (m_BindMode == BindMode::Transform ? m_TargetObject->GetPosition() : m_TargetPosition) + m_WorldOffset;
    // A point in the middle of the main view becomes x = 0.5, y = 0.5, which the UI camera turns
    // into the middle of its own view.
    const Engine::Vector3 viewPoint = mainCamera->WorldToViewportPoint(worldPoint);
    const Engine::Vector3 uiPoint = uiCamera->ViewportToWorldPoint(viewPoint);
    // m_OldPos holds the point before the UI offset is added, so a changed offset goes unnoticed
    // here unless the dirty flag is set.
    if (!m_IsDirty && uiPoint.x == m_OldPos.x && uiPoint.y == m_OldPos.y && uiPoint.z == m_OldPos.z) return;
    m_IsDirty = false;
    m_OldPos = uiPoint;
    Engine::Transform* ui = m_TargetUI.Get();
    ui->SetPosition(uiPoint);
    Engine::Vector3 local = ui->GetLocalPosition();
    // The projected depth is dropped in parent space before the offset is added, so the final
    // local z equals m_UIOffset.z.
    local.z = 0.f;
    ui->SetLocalPosition(local + m_UIOffset);
}

}  // namespace Halvern
