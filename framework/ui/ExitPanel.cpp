/*
 * Asks the player to confirm leaving the game. The buttons are wired once in OnUIInit; cancel and
 * the back key both end in CloseSelfPanel, while OK goes straight to the application. Opening and
 * closing send a matching pair of banner events.
 */
#include "framework/ui/ExitPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "framework/core/EngineEventID.h"
#include "framework/ui/EngineUI.h"

namespace Halvern {

void ExitPanel::OnUIInit() {
    // Either button may be absent; the back key still closes the panel without a cancel button.
    if (Engine::Button* ok = m_OkButton.Get()) ok->onClick.AddListener(this, &ExitPanel::OnClickOKButton);
    if (Engine::Button* cancel = m_CancelButton.Get()) cancel->onClick.AddListener(this, &ExitPanel::OnClickCancelButton);
}

void ExitPanel::OnOpen() { SendEvent(EngineEventID::OnNeedHideBanner); }

void ExitPanel::OnClose() { SendEvent(EngineEventID::OnNeedShowBanner); }

void ExitPanel::OnPanelOpen(const EventParam& args) {
    (void)args;
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
}

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// Does not close the panel first, so this handler itself sends no banner event.
void ExitPanel::OnClickOKButton() { Engine::Application::Quit(); }

void ExitPanel::OnClickCancelButton() { CloseSelfPanel(); }

void ExitPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ExitPanel>()
        .Base<AbstractPanel>()
        .Field("m_OkButton", &ExitPanel::m_OkButton)
        .Field("m_CancelButton", &ExitPanel::m_CancelButton);
}

}  // namespace Halvern
