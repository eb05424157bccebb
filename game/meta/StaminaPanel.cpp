/*
 * Passes the panel's init, open and close on to the store entries first and the progress
 * controller last, so the panel itself holds no stamina logic. References that resolve to null are
 * skipped, so a missing entry does not stop the rest. Opening also brings up the mask panel before
 * the children are told.
 */
#include "game/meta/StaminaPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/EngineUI.h"
#include "game/meta/StaminaProgressCtrller.h"
#include "game/meta/StaminaStoreItemBase.h"

namespace Fenmark::Game {

void StaminaPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StaminaPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StaminaPanel::m_BtnClose)
        .Field("m_CtrllerProgress", &StaminaPanel::m_CtrllerProgress)
        .Field("m_Items", &StaminaPanel::m_Items);
}

void StaminaPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StaminaPanel::OnClickClose);
    for (const auto& item : m_Items) {
        if (StaminaStoreItemBase* entry = item.Get()) entry->OnInit(this);
    }
    if (StaminaProgressCtrller* progress = m_CtrllerProgress.Get()) progress->OnInit(this);
}

void StaminaPanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    for (const auto& item : m_Items) {
        if (StaminaStoreItemBase* entry = item.Get()) entry->OnOpen(args);
    }
    if (StaminaProgressCtrller* progress = m_CtrllerProgress.Get()) progress->OnOpen(args);
}

void StaminaPanel::OnClose() {
    for (const auto& item : m_Items) {
        if (StaminaStoreItemBase* entry = item.Get()) entry->OnClose();
    }
    if (StaminaProgressCtrller* progress = m_CtrllerProgress.Get()) progress->OnClose();
}

// Closing by the button takes two steps: the hide animation starts here, and OnPanelHideComplete
// closes the panel once it has ended. Closing directly here would cut the animation off.
void StaminaPanel::OnClickClose() { HideSelfWithAnim(); }

void StaminaPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
