/*
 * Runs the shared opening of the homeland popups: the mask goes up first, then the building key is
 * stored, and only then does the derived popup's own hook run, so that hook can rely on both.
 */
#include "game/meta/HomelandPopupBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/EngineUI.h"

namespace Fenmark::Game {

void HomelandPopupBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<HomelandPopupBase>().Base<Halvern::AbstractAnimPanel>().Field("m_BtnClose", &HomelandPopupBase::m_BtnClose);
}

void HomelandPopupBase::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &HomelandPopupBase::OnClickClose);
    BindButtons();
}

void HomelandPopupBase::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    // An opening without arguments leaves m_Type as it was.
    if (!args.empty()) m_Type = args[0].ToString();
    OnPopupOpen(args);
}

void HomelandPopupBase::OnClickClose() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
