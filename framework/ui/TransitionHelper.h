#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ITransitionAction.h"

#include <memory>
#include <vector>

namespace Halvern {

// Opens the framework's transition panel with what it needs to move from one panel to the next.
// Main thread only.
class TransitionHelper {
public:
    // What the transition panel reads; built once, handed over by Open, not reused.
    class OpenParam : public std::enable_shared_from_this<OpenParam> {
    public:
        OpenParam& SetPrePanel(AbstractPanel* panel) {
            m_PrePanel = panel;
            return *this;
        }
        template <class T>
        OpenParam& SetNextPanelUIID(T uiid) {
            m_NextPanelUIID = static_cast<int>(uiid);
            return *this;
        }
        OpenParam& SetNeedClosePrePanel(bool needClose) {
            m_NeedClosePrePanel = needClose;
            return *this;
        }
        OpenParam& SetOpenParam(std::vector<Engine::Value> args) {
            m_Args = std::move(args);
            return *this;
        }
        OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
            m_Action = std::move(action);
            return *this;
        }
        // Opens the transition panel as a Top panel with this builder as its only argument.
        void Open();

        [[nodiscard]] AbstractPanel* prePanel() const { return m_PrePanel.Get(); }
        [[nodiscard]] int nextPanelUIID() const { return m_NextPanelUIID; }
        [[nodiscard]] bool needClosePrePanel() const { return m_NeedClosePrePanel; }
        [[nodiscard]] const std::vector<Engine::Value>& args() const { return m_Args; }
        [[nodiscard]] const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }

    private:
        Engine::Ref<AbstractPanel> m_PrePanel;
        int m_NextPanelUIID = -1;
        bool m_NeedClosePrePanel = false;
        std::vector<Engine::Value> m_Args;
        std::shared_ptr<ITransitionAction> m_Action;
    };

    [[nodiscard]] static std::shared_ptr<OpenParam> CreateBuilder() { return std::make_shared<OpenParam>(); }
};

}  // namespace Halvern
