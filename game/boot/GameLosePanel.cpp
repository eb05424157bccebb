/*
 * Runs two panels that follow a lost game. The first records the loss, reveals its box after a
 * delay and, when closed, asks for the level map and closes the gaming panels; the second leads to
 * the friends or the stone panel, or just closes. In both, OnUIInit connects the buttons and
 * OnPanelOpen puts up the mask.
 */
#include "game/boot/GameLosePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/GameTempDataMgr.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void GameLosePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GameLosePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &GameLosePanel::m_BtnClose)
        .Field("m_PnlRewardBg", &GameLosePanel::m_PnlRewardBg);
}

void GameLosePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &GameLosePanel::OnClickClose);
}

void GameLosePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the mask under the panel
    // Set before the box is looked up, so the loss is recorded even when the template has no box.
    GameTempDataMgr::S().SetIsGameLose(true);
    Engine::GameObject* box = m_PnlRewardBg.Get();
    if (!box) return;
    // Hidden on each opening, so a panel opened again also waits out the delay.
    box->SetActive(false);
    // The callback holds a Ref instead of the raw pointer, because the box may be gone when the
    // delay ends; it then does nothing.
    const Engine::Ref<Engine::GameObject> boxRef(box);
    Halvern::CustomExtensions::CallWithDelay(
        *this,
        [boxRef] {
            if (Engine::GameObject* shown = boxRef.Get()) shown->SetActive(true);
        },
        kRewardBgDelay);
}

bool GameLosePanel::isBoxShown() const {
    const Engine::GameObject* box = m_PnlRewardBg.Get();
    // Reads the box's own flag, so this can be true while a parent is inactive.
    return box && box->IsActiveSelf();
}

void GameLosePanel::OnClickClose() {
    // The scene change is requested before the panels close. Either manager may be missing; this
    // panel still closes itself.
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->ClosePanelAsUIID(UIID::GamingPanel);
        ui->ClosePanelAsUIID(UIID::TopBarPanel);
        ui->ClosePanelAsUIID(UIID::WorldUIPanel);
    }
    CloseSelfPanel();
}

void GameLoseTipsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GameLoseTipsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnFriend", &GameLoseTipsPanel::m_BtnFriend)
        .Field("m_BtnStone", &GameLoseTipsPanel::m_BtnStone)
        .Field("m_BtnClose", &GameLoseTipsPanel::m_BtnClose);
}

void GameLoseTipsPanel::OnUIInit() {
    if (Engine::Button* friends = m_BtnFriend.Get()) friends->onClick.AddListener(this, &GameLoseTipsPanel::OnClickFriends);
    if (Engine::Button* stone = m_BtnStone.Get()) stone->onClick.AddListener(this, &GameLoseTipsPanel::OnClickStone);
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &GameLoseTipsPanel::OnClickClose);
}

void GameLoseTipsPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the mask under the panel
}

void GameLoseTipsPanel::OnClickClose() { CloseSelfPanel(); }

void GameLoseTipsPanel::OnClickFriends() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenPanel(UIID::ChooseFriendsPanel);
    // Sent even without a UI manager, so the menu hears of the switch either way.
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, Halvern::EventParam{"Friends"});
    CloseSelfPanel();
}

void GameLoseTipsPanel::OnClickStone() {
    // Unlike the friends button, this one opens a top panel and sends no menu event.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::StoneMainPanel);
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
