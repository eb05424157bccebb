/*
 * Carries out the player's choice when leaving the wheel. Turning sends OnTurntableGo, which
 * TurntablePanel handles as a click on its own turn button. Giving up closes the wheel and clears
 * the turn count in the save. Both choices end by closing this panel.
 */
#include "game/meta/TurntableClosePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void TurntableClosePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TurntableClosePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &TurntableClosePanel::m_BtnClose)
        .Field("m_BtnTurn", &TurntableClosePanel::m_BtnTurn);
}

void TurntableClosePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &TurntableClosePanel::OnClickClose);
    if (Engine::Button* turn = m_BtnTurn.Get()) turn->onClick.AddListener(this, &TurntableClosePanel::OnClickTurn);
}

void TurntableClosePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
}

void TurntableClosePanel::OnPanelHideComplete() { CloseSelfPanel(); }

void TurntableClosePanel::OnClickTurn() {
    // The wheel panel has to be open at this moment, since it listens for the event only between
    // its opening and its closing.
    Halvern::EventSystem::S().Send(EventID::OnTurntableGo);
    CloseSelfPanel();
}

void TurntableClosePanel::OnClickClose() {
    // The steps do not depend on each other: a missing UI manager or save skips its own step, and
    // this panel still closes.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->ClosePanelAsUIID(UIID::TurntablePanel);
    if (GameData* data = PlayerInfoMgr::data()) data->ClearTurnCount();
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
