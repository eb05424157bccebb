/*
 * Carries the UI manager's sorting, visibility and open or close calls into a panel and its pages.
 * Opening and closing go out as view events under the root panel's id, which the panel itself
 * hears too, and requests from pages come back the same way into OnBaseViewEvent. The manager's
 * stack is touched only for a top-level panel.
 */
#include "framework/ui/AbstractPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Halvern {

void AbstractPanel::SetHideMask(PanelHideMask mask) {
    if (mask == m_HideMask) return;
    m_HideMask = mask;
    if (!isRootPage()) return;
    if (UIMgr* mgr = UIMgr::Find()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::SetCustomVisibleFlag(bool visible) {
    if (visible == m_CustomVisibleFlag) return;
    m_CustomVisibleFlag = visible;
    if (!isRootPage()) return;
    if (UIMgr* mgr = UIMgr::Find()) {
        mgr->SetPanelVisible(this, visible);
        mgr->SetPanelSortingOrderDirty();
    }
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // A new siblingIndex alone does not move a clean panel; its order has to be marked dirty
    // first.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    GetTransform()->SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    int canvasCount = 0;
    for (Engine::Canvas* canvas : GetGameObject()->GetComponentsInChildren<Engine::Canvas>(true)) {
        canvas->SetOverrideSorting(true);
        canvas->SetPixelPerfect(false);
        canvas->SetSortingOrder(m_SortingOrder + UIMgr::CANVAS_OFFSET * canvasCount);
        ++canvasCount;
    }
    // Three canvases from order 200 in steps of 10 get 200, 210 and 220, leaving 230 as the next
    // free order; with no canvas it stays 200.
    m_MaxSortingOrder = m_SortingOrder + UIMgr::CANVAS_OFFSET * canvasCount;
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    m_IsOrderDirty = false;
}

void AbstractPanel::OnPanelOpen(bool firstOpen, const EventParam& args) {
    (void)firstOpen;
    m_LastOpenFrame = Engine::Time::GetFrameCount();
    // On a panel already open this event does nothing in OpenPage, but the new arguments and
    // OnParamUpdate below still come through.
    SendViewEvent(ViewEvent::OnPanelOpen);
    RunGuarded([this, &args] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnPanelClose(bool destroy) {
    (void)destroy;
    SendViewEvent(ViewEvent::OnPanelClose);
}

void AbstractPanel::OnBaseViewEvent(ViewEvent e, const EventParam& args) {
    (void)args;
    if (!isRootPage()) return;
    switch (e) {
        case ViewEvent::Action_ShowPanel:
            SetCustomVisibleFlag(true);
            break;
        case ViewEvent::Action_HidePanel:
            SetCustomVisibleFlag(false);
            break;
        case ViewEvent::Action_ClosePanel:
            if (UIMgr* mgr = UIMgr::Find()) mgr->ClosePanel(this);
            break;
        default:
            break;
    }
}

// An override has to call this one, or a top-level panel destroyed from elsewhere stays in the
// manager's record.
void AbstractPanel::OnBaseBeforDestroy() {
    if (!isRootPage()) return;
    if (UIMgr* mgr = UIMgr::Find()) mgr->OnPanelForceDestroy(this);
}

void AbstractPanel::Start() {
    if (!isRootPage()) return;
    m_HasStart = true;
    // Takes the next sort past its early return even if the order number is unchanged.
    m_IsOrderDirty = true;
    if (UIMgr* mgr = UIMgr::Find()) mgr->SetPanelSortingOrderDirty();
}

void AbstractPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AbstractPanel>().Base<AbstractPage>().Field("m_HideMask", &AbstractPanel::m_HideMask);
}

}  // namespace Halvern
