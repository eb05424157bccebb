#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/IntKey.h"
#include "framework/core/OnEvent.h"

namespace Halvern {

class AbstractPanel;

// Panels opened one over the other where only the top one shows: opening a step hides the
// ones below (they stay open), closing the top step shows the one below again. Owned by
// the panel or module that drives it; main thread only.
class PanelChain {
public:
    // One step: a panel opened directly (auto layer) or as the dependent of a master panel.
    class OpenAction {
    public:
        OpenAction(int uiID, AbstractPanel* masterPanel, EventParam args);
        // Opens the panel the first time, then only makes it visible again.
        void Show();
        // Keeps the panel open but hidden.
        void Hide();
        void Close();
        void SetParam(EventParam args) { m_Args = std::move(args); }
        // The open callback: stores the panel.
        void OnPanelOpen(AbstractPanel* panel);
        [[nodiscard]] AbstractPanel* panel() const { return m_Panel.Get(); }
        [[nodiscard]] int uiID() const { return m_UIID; }
        [[nodiscard]] bool visibleFlag() const { return m_VisibleFlag; }
        void SetSelf(std::weak_ptr<OpenAction> self) { m_Self = std::move(self); }

    private:
        Engine::Ref<AbstractPanel> m_Panel;        // null until the UI manager hands it over
        Engine::Ref<AbstractPanel> m_MasterPanel;  // set: the step is that panel's dependent
        bool m_HasMaster = false;
        int m_UIID;
        bool m_VisibleFlag = true;
        EventParam m_Args;
        std::weak_ptr<OpenAction> m_Self;  // lets a late open callback find out the step is gone
    };

    template <IntKey T>
    void Open(T uiID, AbstractPanel* masterPanel, const EventParam& args = {}) {
        OpenByID(ToIntKey(uiID), masterPanel, args);
    }
    void CloseTopPanel();
    void CloseRootPanel();

    [[nodiscard]] AbstractPanel* rootPanel() const { return m_RootPanel.Get(); }
    void SetRootPanel(AbstractPanel* panel) { m_RootPanel = panel; }
    [[nodiscard]] int panelCount() const { return static_cast<int>(m_Stack.size()); }
    [[nodiscard]] OpenAction* GetAction(int index) const;

private:
    void OpenByID(int uiID, AbstractPanel* masterPanel, const EventParam& args);

    std::vector<std::shared_ptr<OpenAction>> m_Stack;  // bottom first
    Engine::Ref<AbstractPanel> m_RootPanel;
};

}  // namespace Halvern
