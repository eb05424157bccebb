/*
 * Brings up the level map's interface on arrival and announces both arrival and departure on the
 * event bus. The hub bars depend on the save's guide progress, and the lose tips on a flag left by
 * the last fight.
 */
#include "game/boot/SceneLevelMap.h"

#include "framework/core/EventSystem.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/core/EventID.h"
#include "game/core/GameTempDataMgr.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

namespace {

constexpr int kFirstGuide = 1;
constexpr const char* kOpenPanelSound = "【1】打开界面";

}  // namespace

void SceneLevelMap::OnSceneCtrllerInited(ISceneCtrller* ctrller) {
    m_Ctrller = dynamic_cast<SceneLevelMapCtrller*>(ctrller);
}

void SceneLevelMap::OnSceneLoaded(const Halvern::EventParam& /*args*/) {
    Halvern::UIMgr* uiMgr = Halvern::UIMgr::S();
    const auto& isGuideFinish = GameBootHooks::Get().isGuideFinish;
    // The hook may be unset, and then the bars stay closed just as they do for an unfinished
    // guide.
    if (uiMgr && isGuideFinish && isGuideFinish(kFirstGuide)) {
        uiMgr->OpenTopPanel(UIID::TopBarPanel);
        uiMgr->OpenTopPanel(UIID::MenuBarPanel);
        uiMgr->OpenPanel(UIID::MiddleUIPanel);
    }
    Halvern::EventSystem::S().Send(EventID::OnSceneLoaded);
    GameTempDataMgr& temp = GameTempDataMgr::S();
    if (temp.isGameLose()) {
        // Cleared as it is read, so one lost level shows its tips on one arrival only.
        temp.SetIsGameLose(false);
        if (uiMgr) uiMgr->OpenTopPanel(UIID::GameLoseTipsPanel);
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kOpenPanelSound);
    }
}

void SceneLevelMap::OnSceneClean() {
    // Cleared before the event goes out, so a listener asking for the controller gets null rather
    // than one about to go with its scene.
    m_Ctrller = nullptr;
    Halvern::EventSystem::S().Send(EventID::OnLeaveLevelMap);
}

}  // namespace Fenmark::Game
