/*
 * Turns a click on the start button into a change to the level map scene and closes the panel.
 * Closing it in any way sends OnPanelClose with the panel's id.
 */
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
        .Field("m_BtnStart", &MainPanel::m_BtnStart);
}

void MainPanel::OnUIInit() {
    if (Engine::Button* start = m_BtnStart.Get()) start->onClick.AddListener(this, &MainPanel::OnClickStart);
}

void MainPanel::OnClickStart() {
    // The scene change is requested before the close, so it is already asked for when OnPanelClose
    // goes out.
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
    CloseSelfPanel();
}

void MainPanel::OnClose() { SendEvent(EventID::OnPanelClose, Halvern::EventParam{Engine::Value(UIID::MainPanel)}); }

}  // namespace Fenmark::Game
