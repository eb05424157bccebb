/*
 * Connects three buttons to two kinds of exit: the level and lucky wheel buttons close the popup
 * and then share CloseOldPanel, while the close button closes the popup alone. The panel keeps no
 * state besides its button references.
 */
#include "game/meta/GetCoinPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void GetCoinPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GetCoinPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_BtnLevel", &GetCoinPanel::m_BtnLevel)
        .Field("m_BtnLucky", &GetCoinPanel::m_BtnLucky)
        .Field("m_BtnTipsClose", &GetCoinPanel::m_BtnTipsClose);
}

void GetCoinPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (Engine::Button* level = m_BtnLevel.Get()) level->onClick.AddListener(this, &GetCoinPanel::ToLevel);
    if (Engine::Button* lucky = m_BtnLucky.Get()) lucky->onClick.AddListener(this, &GetCoinPanel::ToLuckyWheel);
    if (Engine::Button* close = m_BtnTipsClose.Get()) close->onClick.AddListener(this, &GetCoinPanel::CloseGetCoinPanel);
}

void GetCoinPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    // The base gets an empty parameter list, so whatever the opener passed has no effect here.
    AbstractPanel::OnPanelOpen(Halvern::EventParam{});
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
}

void GetCoinPanel::ToLevel() {
    CloseSelfPanel();
    CloseOldPanel();
}

void GetCoinPanel::ToLuckyWheel() {
    // Without a UI manager the wheel is skipped, but the popup still closes and the home screen
    // events are still sent.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::TurntablePanel);
    CloseSelfPanel();
    CloseOldPanel();
}

void GetCoinPanel::CloseGetCoinPanel() { CloseSelfPanel(); }

// Static and free of panel state, so both callers can run it after CloseSelfPanel. The menu button
// is refreshed before the chapter event goes out.
void GetCoinPanel::CloseOldPanel() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->ClosePanelAsUIID(UIID::FriendsInfoPanel);
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, {Engine::Value("Chapter")});
    Halvern::EventSystem::S().Send(EventID::OnChapterEnter, {Engine::Value(true)});
}

}  // namespace Fenmark::Game
