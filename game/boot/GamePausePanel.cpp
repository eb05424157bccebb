/*
 * Runs the pause panel from its template's buttons: registration binds the named fields, OnUIInit
 * attaches the clicks, and each opening brings up the mask and sets up the two sound switches.
 * Close and forward both just close the panel, while back also leaves the level. A button missing
 * from the template is skipped.
 */
#include "game/boot/GamePausePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/ui/MusicButton.h"

namespace Fenmark::Game {

void GamePausePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GamePausePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &GamePausePanel::m_BtnClose)
        .Field("m_BtnForward", &GamePausePanel::m_BtnForward)
        .Field("m_BtnBack", &GamePausePanel::m_BtnBack)
        .Field("m_BtnMusic", &GamePausePanel::m_BtnMusic)
        .Field("m_BtnEffect", &GamePausePanel::m_BtnEffect);
}

void GamePausePanel::OnUIInit() {
    for (Engine::Button* resume : {m_BtnClose.Get(), m_BtnForward.Get()}) {
        if (resume) resume->onClick.AddListener(this, &GamePausePanel::OnClickResume);
    }
    if (Engine::Button* back = m_BtnBack.Get()) back->onClick.AddListener(this, &GamePausePanel::OnClickBack);
}

void GamePausePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the mask under the panel
    if (MusicButton* music = m_BtnMusic.Get()) music->init(1);
    if (MusicButton* sound = m_BtnEffect.Get()) sound->init(2);
}

void GamePausePanel::OnClickResume() { CloseSelfPanel(); }

void GamePausePanel::OnClickBack() {
    // The scene change is asked for first, then the two battle panels are closed by id, and this
    // panel goes last. Without those two calls the battle's panels would be left for other code to
    // close.
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->ChangeScene(SceneEnum::LevelMap, false);
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->ClosePanelAsUIID(UIID::WorldUIPanel);
        ui->ClosePanelAsUIID(UIID::GamingPanel);
    }
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
