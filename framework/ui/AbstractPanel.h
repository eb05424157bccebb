#pragma once

#include "framework/ui/AbstractPage.h"
#include "framework/ui/BackKeyCodeResult.h"
#include "framework/ui/PanelHideMask.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

// The base of every screen the UI manager opens. The manager binds its ids, sorts it
// (sibling place and a block of canvas orders), shows, hides, parks and opens it; the
// panel turns that into its page hooks and the view events its pages hear. A page can
// close, hide or show its root panel through the view-event channel. Owned by its scene
// object, held by the UI manager's record; main thread only.
class AbstractPanel : public AbstractPage {
public:
    AbstractPanel() = default;

    // --- what the stack reads
    // A value greater than 0 places the panel at that sort index whatever its layer gave it.
    [[nodiscard]] virtual int sortIndex() const { return -1; }
    [[nodiscard]] PanelHideMask hideMask() const { return m_HideMask; }
    // A change on a top-level panel re-sorts the stack.
    void SetHideMask(PanelHideMask mask);
    [[nodiscard]] bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    // A change on a top-level panel updates the manager's record and re-sorts the stack.
    void SetCustomVisibleFlag(bool visible);

    // --- sorting
    [[nodiscard]] int sortingOrder() const { return m_SortingOrder; }
    [[nodiscard]] int maxSortingOrder() const { return m_MaxSortingOrder; }
    void SetMaxSortingOrder(int order) { m_MaxSortingOrder = order; }
    [[nodiscard]] bool isOrderDirty() const { return m_IsOrderDirty; }
    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    // Places the panel among its siblings and gives its canvases consecutive orders from
    // sortingOrder in steps of 10; nothing when the order is clean and unchanged.
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    [[nodiscard]] int lastOpenFrame() const { return m_LastOpenFrame; }
    [[nodiscard]] bool hasStart() const { return m_HasStart; }

    // --- calls of the UI manager
    // A master opened the panel: the frame is noted, the pages open (OnOpen, OnViewEvent),
    // then OnPanelOpen(args) and OnParamUpdate run. firstOpen is always true and not read.
    void OnPanelOpen(bool firstOpen, const EventParam& args);
    // Just before the panel is parked in the cache or destroyed: the pages close.
    void OnPanelClose(bool destroy);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // --- hooks the UI manager calls directly (not guarded)
    virtual void OnBecomeHide() {}
    virtual void OnBecomeVisible() {}
    // NONE lets the key reach the panels below.
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    virtual void OnTransitionFinish(bool mode) { (void)mode; }

    // The panel's own reading of its open arguments (run guarded).
    virtual void OnPanelOpen(const EventParam& args) { (void)args; }

    // A top-level panel destroyed by something else than the UI manager leaves its record.
    void OnBaseBeforDestroy() override;
    // Requests from the panel's pages: show, hide or close the panel (top-level panels only).
    void OnBaseViewEvent(ViewEvent e, const EventParam& args) final;

    void Start() final;

private:
    friend class UIMgr;
    friend class UIMgr::PanelInfo;

    void UpdateCanvasSortingOrder();

    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    int m_SortingOrder = -1;     // first canvas order given by the last re-sort
    bool m_HasStart = false;
    int m_MaxSortingOrder = -1;  // first order free above this panel's canvases
    bool m_IsOrderDirty = false;
    int m_LastOpenFrame = -1;
};

}  // namespace Halvern
