#include "game/boot/MainPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void MainPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MainPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_BtnStart", &MainPanel::m_BtnStart)
        .Field("m_BtnHeroes", &MainPanel::m_BtnHeroes)
        .Field("m_BtnHome", &MainPanel::m_BtnHome);
}

void MainPanel::OnUIInit() {
    if (Engine::Button* start = m_BtnStart.Get()) start->onClick.AddListener(this, &MainPanel::OnClickStart);
    if (Engine::Button* heroes = m_BtnHeroes.Get()) heroes->onClick.AddListener(this, &MainPanel::OnClickHeroes);
    if (Engine::Button* home = m_BtnHome.Get()) home->onClick.AddListener(this, &MainPanel::OnClickHome);
}

void MainPanel::OnClickHeroes() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    if (ui && !ui->FindPanel(UIID::ChooseFriendsPanel)) ui->OpenPanel(UIID::ChooseFriendsPanel);
}

void MainPanel::OnClickHome() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->ClosePanelAsUIID(UIID::ChooseFriendsPanel);
}

void MainPanel::OnClickStart() {
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
    CloseSelfPanel();
}

void MainPanel::OnClose() { SendEvent(EventID::OnPanelClose, Halvern::EventParam{Engine::Value(UIID::MainPanel)}); }

}  // namespace Fenmark::Game
