/*
 * Turns a change of target or offset into a placed UI element. A setter stores its value, raises
 * the dirty flag and calls OnWorldUIBinding, where a derived form refills the binding. After the
 * late updates the frame hook runs RunPass, which places the element when it is dirty or
 * IsNeedUpdate says so. The hook lives from OnEnable to OnDisable.
 */
#include "framework/ui/WorldUI.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/ui/WorldUIBinding.h"

namespace Halvern {

WorldUI::WorldUI() = default;
WorldUI::~WorldUI() = default;

void WorldUI::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI>()
        .Field("m_TargetUI", &WorldUI::m_TargetUI)
        .Field("m_WorldOffset", &WorldUI::m_WorldOffset)
        .Field("m_UIOffset", &WorldUI::m_UIOffset);
}

void WorldUI::SetTargetUI(Engine::Transform* targetUI) {
    m_TargetUI = targetUI;
    UpdateBinding();
}

void WorldUI::SetWorldOffset(Engine::Vector3 offset) {
    m_WorldOffset = offset;
    UpdateBinding();
}

void WorldUI::SetUIOffset(Engine::Vector3 offset) {
    m_UIOffset = offset;
    UpdateBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    if (m_Binding) m_Binding->SetDirty();
}

void WorldUI::UpdateBinding() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

WorldUIBinding& WorldUI::EnsureBinding() {
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    return *m_Binding;
}

bool WorldUI::IsWorldPositionInView(Engine::Vector3 pos) {
    Engine::Camera* camera = Engine::Camera::GetMain();
    if (!camera) return false;
    m_ViewPos = camera->WorldToViewportPoint(pos);
    // With the margin of 0.2 both axes accept -0.2 to 1.2: x = 1.15 passes, x = 1.25 does not.
    return m_ViewPos.x >= -kViewMargin && m_ViewPos.x <= 1.f + kViewMargin && m_ViewPos.y >= -kViewMargin &&
           m_ViewPos.y <= 1.f + kViewMargin;
}

void WorldUI::RunPass() {
    if (!m_Binding) return;
    // IsNeedUpdate is asked first, even when dirty, because its in-view test also refreshes
    // m_ViewPos.
    if (!IsNeedUpdate() && !m_IsDirty) return;
    m_IsDirty = false;
    m_Binding->Update();
}

void WorldUI::OnEnable() {
    if (m_FrameHookToken != 0) return;
    // The hook captures a handle, so a pass that outlives the component finds null and does
    // nothing.
    Engine::Ref<WorldUI> self(this);
    m_FrameHookToken = Engine::World::Get().AddFrameHook(Engine::FramePhase::kAfterLateUpdate, [self] {
        if (WorldUI* ui = self.Get()) ui->RunPass();
    });
}

void WorldUI::OnDisable() {
    if (m_FrameHookToken != 0) Engine::World::Get().RemoveFrameHook(m_FrameHookToken);
    m_FrameHookToken = 0;
}

}  // namespace Halvern
