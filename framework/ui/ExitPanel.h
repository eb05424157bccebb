#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Halvern {

// The confirmation asked before leaving: OK quits, cancel and the back key close the panel;
// it hides the banner while open and sits on a mask just below it. Owned by its scene
// object; main thread only.
class ExitPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const EventParam& args) override;
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnClickOKButton();
    void OnClickCancelButton();

    Engine::Ref<Engine::Button> m_OkButton;
    Engine::Ref<Engine::Button> m_CancelButton;
};

}  // namespace Halvern
