/*
 * Requests the main panel before announcing that the scene is loaded; the announcement goes out
 * even without a UI manager.
 */
#include "game/boot/SceneHome.h"

#include "framework/core/EventSystem.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

void SceneHome::OnSceneLoaded(const Halvern::EventParam& /*args*/) {
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->OpenPanel(UIID::MainPanel);
    Halvern::EventSystem::S().Send(EventID::OnSceneLoaded);
}

}  // namespace Fenmark::Game
