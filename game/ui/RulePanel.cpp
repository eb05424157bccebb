/*
 * Closes in two stages: the button only starts the hide animation, and the panel closes itself
 * once the hide-complete callback arrives.
 */
#include "game/ui/RulePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/EngineUI.h"

namespace Fenmark::Game {

void RulePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RulePanel>().Base<Halvern::AbstractAnimPanel>().Field("m_BtnClose", &RulePanel::m_BtnClose);
}

void RulePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &RulePanel::OnClickClose);
}

// The mask is opened as a dependent panel, so this class keeps no handle to it.
void RulePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) { OpenDependPanel(Halvern::EngineUI::MaskPanel, -1); }

void RulePanel::OnClickClose() { HideSelfWithAnim(); }

void RulePanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
