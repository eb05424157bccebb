/*
 * Keeps a stack of steps, each asking the UI manager for its panel and later only switching that
 * panel's visibility. The panel arrives through a callback, possibly after Show has returned, so a
 * step can exist without one. The root panel is held apart from the stack.
 */
#include "framework/ui/PanelChain.h"

#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

PanelChain::OpenAction::OpenAction(int uiID, AbstractPanel* masterPanel, EventParam args)
    : m_MasterPanel(masterPanel), m_HasMaster(masterPanel != nullptr), m_UIID(uiID), m_Args(std::move(args)) {}

void PanelChain::OpenAction::Show() {
    if (!m_Panel) {
        UIMgr* mgr = UIMgr::S();
        if (!mgr) return;
        // The callback may come at a later re-sort, when the step may be gone already.
        const std::weak_ptr<OpenAction> self = m_Self;
        const UIMgr::OpenCallback callback([self](AbstractPanel* panel) {
            if (const std::shared_ptr<OpenAction> action = self.lock()) action->OnPanelOpen(panel);
        });
        // Decided by the stored flag, not the reference: a master destroyed meanwhile gives id -1
        // rather than turning the step into an independent panel.
        if (!m_HasMaster) {
            mgr->OpenPanel(m_UIID, callback, m_Args);
        } else {
            AbstractPanel* master = m_MasterPanel.Get();
            mgr->OpenDependPanel(master ? master->panelID() : -1, m_UIID, callback, m_Args);
        }
    }
    m_VisibleFlag = true;
    if (AbstractPanel* panel = m_Panel.Get()) panel->SetCustomVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    m_VisibleFlag = false;
    if (AbstractPanel* panel = m_Panel.Get()) panel->SetCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    AbstractPanel* panel = m_Panel.Get();
    if (!panel) return;
    UIMgr* mgr = UIMgr::Find();
    if (!mgr) return;
    if (m_HasMaster) {
        AbstractPanel* master = m_MasterPanel.Get();
        mgr->CloseDependPanel(master ? master->panelID() : -1, m_UIID);
    } else {
        mgr->ClosePanel(panel);
    }
}

void PanelChain::OpenAction::OnPanelOpen(AbstractPanel* panel) { m_Panel = panel; }

void PanelChain::OpenByID(int uiID, AbstractPanel* masterPanel, const EventParam& args) {
    auto action = std::make_shared<OpenAction>(uiID, masterPanel, args);
    // Must come before Show, which copies this weak pointer into the open callback; an empty one
    // would never lock and the panel would never be stored.
    action->SetSelf(action);
    for (std::size_t i = 0; i < m_Stack.size(); ++i) m_Stack[i]->Hide();
    m_Stack.push_back(action);
    action->Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    const std::shared_ptr<OpenAction> top = m_Stack.back();
    // Popped before closing, so code run by the close already sees the new top; the local pointer
    // keeps the step alive until then.
    m_Stack.pop_back();
    top->Close();
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() {
    AbstractPanel* root = m_RootPanel.Get();
    if (!root) return;
    if (UIMgr* mgr = UIMgr::Find()) mgr->ClosePanel(root);
}

// Index 0 is the bottom step and an index out of range gives null. The chain keeps ownership, so
// don't hold the pointer past the step's removal.
PanelChain::OpenAction* PanelChain::GetAction(int index) const {
    if (index < 0 || index >= panelCount()) return nullptr;
    return m_Stack[static_cast<std::size_t>(index)].get();
}

}  // namespace Halvern
