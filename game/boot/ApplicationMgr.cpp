/*
 * Supplies the three startup steps the application base leaves to the game: library settings with
 * the SDK hook, device settings, and the hand-over to the game manager.
 */
#include "game/boot/ApplicationMgr.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameMgr.h"

namespace Fenmark::Game {

void ApplicationMgr::InitThirdLibConfig() {
    Engine::Application::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(0);
    Engine::TweenManager& tweens = Engine::TweenManager::Get();
    tweens.Configure(false, true, Engine::TweenLogBehaviour::kErrorsOnly);
    tweens.SetDefaultEase(Engine::Ease::kLinear);
    GameBootHooks::Call(GameBootHooks::Get().sdkInit);
}

void ApplicationMgr::InitAppEnvironment() { Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::kNeverSleep); }

void ApplicationMgr::StartGame() {
    // Without a game manager the start is skipped silently, with no error or retry here.
    if (GameMgr* gameMgr = GameMgr::S()) gameMgr->InitGameMgr();
}

}  // namespace Fenmark::Game
