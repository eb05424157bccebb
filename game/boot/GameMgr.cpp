/*
 * Boots the game in two halves that run side by side and meet at a counter. Waking opens the logo
 * panel with a finish callback, and starting adds the start process with another. Each callback
 * raises m_GameplayInitSchedule and then calls TryStartGameplay, which acts when the counter
 * stands at 2, so either half may end first. S finds or creates the single manager on demand and
 * keeps it in s_Instance for later calls.
 */
#include "game/boot/GameMgr.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/Log.h"
#include "framework/core/SceneObjectHelper.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/StartProcessModule.h"
#include "game/boot/UIDataModule.h"
#include "game/core/Define.h"
#include "game/core/UIID.h"
#include "game/save/PurchaseModule.h"

#include <memory>

namespace Fenmark::Game {

GameMgr* GameMgr::S() {
    if (GameMgr* instance = s_Instance.Get()) return instance;
    // Tested before the search and the creation below, so a late call during shutdown does not
    // build a new manager object.
    if (Halvern::ComponentSingleton::isApplicationQuit()) return nullptr;
    GameMgr* instance = Engine::Object::FindObjectOfType<GameMgr>();
    if (!instance) {
        Engine::GameObject* go = Halvern::SceneObjectHelper::FindSceneObject(kAbsolutePath, true, true);
        if (!go) return nullptr;
        // Kept before AddComponent: the manager wakes inside it and may ask for itself.
        instance = go->AddComponent<GameMgr>();
    }
    s_Instance = instance;
    if (instance) instance->OnSingletonInit();
    return instance;
}

void GameMgr::InitGameMgr() {
    Halvern::Log::i("Init[GameMgr]");
    FitLongScreen();
}

void GameMgr::FitLongScreen() {
    const int width = Engine::Screen::GetWidth();
    if (width <= 0) return;
    const float ratio = static_cast<float>(Engine::Screen::GetHeight()) / static_cast<float>(width);
    // The limit itself is not fitted: 1080 x 2160 gives 2.0 and returns, while 1080 x 2400 gives
    // about 2.22 and goes on.
    if (ratio <= 2.f) return;
    Halvern::UIMgr* uiMgr = Halvern::UIMgr::S();
    Halvern::UIRoot* root = uiMgr ? uiMgr->uiRoot() : nullptr;
    auto* panelRoot = root ? dynamic_cast<Engine::RectTransform*>(root->panelRoot()) : nullptr;
    if (!panelRoot) return;
    const Engine::Vector2 offset = panelRoot->GetOffsetMax();
    // The top offset is set, not added to, so a second call leaves the same result; the right edge
    // keeps its x.
    panelRoot->SetOffsetMax({offset.x, -static_cast<float>(Define::LONG_SCREEN_OFFSET_TOP)});
}

void GameMgr::OnActorAwake() {
    UIDataModule::RegisterStaticPanel();
    // Held by a shared_ptr because the callback travels inside the event parameter and is called
    // after this method has returned.
    auto onLogoFinish = std::make_shared<Halvern::Run<>>(this, &GameMgr::OnLogoPanelFinish);
    Halvern::UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr, Halvern::EventParam{Engine::Value(onLogoFinish)});
}

void GameMgr::OnActorStart() {
    auto* process = AddSceneCom<StartProcessModule>();
    process->SetFinishListener(Halvern::Run<>(this, &GameMgr::OnStartProcessFinish));
}

void GameMgr::OnLogoPanelFinish() {
    // Counted before the try: the half that ends first leaves 1 and nothing starts, the second
    // makes it 2.
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    // Only the step from one precondition to both starts the game; a third call (none is
    // expected) would find the gameplay already started and is refused there.
    if (m_GameplayInitSchedule != 2) return;
    GameBootHooks& hooks = GameBootHooks::Get();
    // The guide hook may be unset and is the one that receives this manager; gameplay comes last,
    // after the other hooks and the purchases.
    if (hooks.startGuide) hooks.startGuide(*this);
    GameBootHooks::Call(hooks.countryInit);
    GameBootHooks::Call(hooks.richOXInit);
    GameBootHooks::Call(hooks.preloadAllAd);
    PurchaseModule::S().Init();
    GameplayMgr::S()->InitGameplay();
}

}  // namespace Fenmark::Game
