/*
 * Ties the close button to the panel for as long as it is open and lets code switch tabs by index.
 * Tab changes go through the toggles themselves, so this class keeps no current index.
 */
#include "game/meta/IAPPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Log.h"

namespace Fenmark::Game {

void IAPPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<IAPPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnCloseUI", &IAPPanel::m_BtnCloseUI)
        .Field("m_Toggles", &IAPPanel::m_Toggles)
        .Field("m_Title", &IAPPanel::m_Title)
        .Field("m_GemTabText", &IAPPanel::m_GemTabText)
        .Field("m_MemberTabText", &IAPPanel::m_MemberTabText)
        .Field("m_ProTabText", &IAPPanel::m_ProTabText);
}

void IAPPanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // Added at every opening and removed in OnClose, so reopening does not make one click close
    // the panel several times.
    if (Engine::Button* close = m_BtnCloseUI.Get()) close->onClick.AddListener(this, &IAPPanel::OnClickCloseBtn);
}

void IAPPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // Clears all of the button's code listeners, not just the one added here.
    if (Engine::Button* close = m_BtnCloseUI.Get()) close->onClick.RemoveAllListeners();
}

void IAPPanel::OnClickCloseBtn() { CloseSelfPanel(); }

void IAPPanel::ChangeToggle(int index) {
    // The check comes before the cast to size_t, where -1 would become a huge index. With three
    // tabs, 0 to 2 pass.
    CHECK_OR_WARN_RETURN_VOID(index >= 0 && index < static_cast<int>(m_Toggles.size()), "IAPPanel: no tab {0}", index);
    if (Engine::Toggle* toggle = m_Toggles[static_cast<std::size_t>(index)].Get()) toggle->SetIsOn(true);
}

}  // namespace Fenmark::Game
