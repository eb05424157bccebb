/*
 * Hands out sort indices and parking places from simple counters, and fits the UI camera to the
 * screen. A request raises a counter and returns it; a release lowers it by the same step, but
 * only if the value given back is the counter's current one, so panels should release in the
 * reverse order of their requests. The camera fit shares no state with the counters and runs on
 * Awake and again in LateUpdate, which picks up a changed screen size.
 */
#include "framework/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Halvern {

namespace {
// Parking places are whole thousands; a rect transform that re-placed the panel may leave
// its position a hair off, which must still count as the same place.
constexpr float kSamePlaceTolerance = 0.5f;
}  // namespace

int UIRoot::RequireNextPanelSortingOrder(PanelType type) {
    switch (type) {
        case PanelType::Bottom:
            return 0;
        case PanelType::Auto:
            // Raised before it is returned: the counter starts at 10, so the first auto panel gets
            // 20.
            m_AutoPanelOrder += kOrderStep;
            return m_AutoPanelOrder;
        case PanelType::Top:
            m_TopPanelOrder += kOrderStep;
            return m_TopPanelOrder;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    // With 20 and 30 handed out, releasing 20 first changes nothing; releasing 30 lowers the
    // counter to 20, and the next request gets 30 again.
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= kOrderStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= kOrderStep;
    }
}

Engine::Vector3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kFreePosStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Engine::Vector3 pos) {
    // Comparing y is enough, as places handed out differ in y alone.
    if (std::fabs(pos.y - m_NextFreePos.y) < kSamePlaceTolerance) m_NextFreePos.y -= kFreePosStep;
}

void UIRoot::FitUICamera() {
    Engine::Camera* camera = m_UICamera.Get();
    const Engine::Canvas* canvas = m_RootCanvas.Get();
    if (!camera || !canvas || canvas->GetRenderMode() != Engine::RenderMode::kScreenSpaceOverlay) return;
    // At least 1 each, so a window of zero size cannot cause a division by zero in the aspect.
    const float width = static_cast<float>(std::max(1, Engine::Screen::GetWidth()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::GetHeight()));
    camera->SetAspect(width / height);
    // Orthographic size is half the view's height: 540 for 1080 pixels, making one world unit one
    // pixel.
    camera->SetOrthographicSize(height * 0.5f);
    Engine::Transform* trs = camera->GetTransform();
    trs->SetPosition({width * 0.5f, height * 0.5f, trs->GetPosition().z});
}

void UIRoot::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<UIRoot>()
        .Field("m_PanelRoot", &UIRoot::m_PanelRoot)
        .Field("m_HideRoot", &UIRoot::m_HideRoot)
        .Field("m_UICamera", &UIRoot::m_UICamera)
        .Field("m_RootCanvas", &UIRoot::m_RootCanvas);
}

}  // namespace Halvern
