/*
 * Drives the scene flow through one logic object per scene. ChangeScene stores the request and
 * opens the loading panel, whose callback starts ChangeSceneRoutine; that coroutine cleans the old
 * logic, loads the new scene and hands over to DoSceneLogic. m_Loading is held from the accepted
 * request until the new scene is active or FailChange runs, and it both stops ticks and turns
 * further requests away. Init must come first, since it fills the map that GetScene reads.
 */
#include "game/boot/SceneLogicMgr.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/ISceneBase.h"
#include "game/boot/SceneGame.h"
#include "game/boot/SceneHome.h"
#include "game/boot/SceneLevelMap.h"
#include "game/core/UIID.h"
#include "game/meta/LevelFlow.h"

namespace Fenmark::Game {

// Constructor and destructor are defined here because the map owns ISceneBase objects and the
// header only forward-declares that type; deleting them needs the complete type.
SceneLogicMgr::SceneLogicMgr() = default;
SceneLogicMgr::~SceneLogicMgr() = default;

void SceneLogicMgr::Init() {
    m_DicScenes.clear();
    m_DicScenes[static_cast<int>(SceneEnum::Home)] = std::make_unique<SceneHome>();
    m_DicScenes[static_cast<int>(SceneEnum::Gaming)] = std::make_unique<SceneGame>();
    m_DicScenes[static_cast<int>(SceneEnum::LevelMap)] = std::make_unique<SceneLevelMap>();
    m_GameStarted = false;
    m_CurScene = nullptr;
    // Home is set before DoSceneLogic so that the last scene, copied from this field, also starts
    // as Home.
    m_CurSceneEnum = SceneEnum::Home;
    DoSceneLogic(SceneEnum::Home, {});
    // The level entry panel starts its battle through this flow.
    LevelFlow::Install([](int levelId, int dungeonId) {
        // The manager is looked up at each call instead of being captured, so the installed flow
        // holds no pointer to it.
        if (SceneLogicMgr* flow = SceneLogicMgr::S()) {
            flow->ChangeScene(SceneEnum::Gaming, false, Halvern::EventParam{Engine::Value(levelId), Engine::Value(dungeonId)});
        }
    });
}

ISceneBase* SceneLogicMgr::GetScene(SceneEnum type) const {
    const auto it = m_DicScenes.find(static_cast<int>(type));
    return it == m_DicScenes.end() ? nullptr : it->second.get();
}

void SceneLogicMgr::DoSceneLogic(SceneEnum type, const Halvern::EventParam& args) {
    // The old value must be saved before it is overwritten: UnloadAdditiveRoutine takes the name
    // of the scene to unload from it.
    m_LastSceneEnum = m_CurSceneEnum;
    m_CurSceneEnum = type;
    if (ISceneBase* logic = GetScene(type)) {
        m_CurScene = logic;
        logic->OnSceneLoaded(args);
    }
}

void SceneLogicMgr::Update() {
    // No logic ticks while a change runs: the old one has been cleaned.
    if (m_CurScene && !m_Loading) m_CurScene->OnSceneTick(Engine::Time::GetDeltaTime());
}

void SceneLogicMgr::RegisterSceneCtrller(ISceneCtrller* ctrller, SceneEnum type) {
    if (ISceneBase* logic = GetScene(type)) logic->OnSceneCtrllerInited(ctrller);
}

void SceneLogicMgr::ChangeScene(SceneEnum type, bool /*additive*/, const Halvern::EventParam& args) {
    if (m_Loading) return;
    // Set before the panel is asked for, so ticks stop at once and a second request is dropped
    // while the panel is still opening.
    m_Loading = true;
    // The request is parked in members because the panel callback carries only the panel; both
    // must be filled before OpenTopPanel.
    m_PendingType = type;
    m_PendingArgs = args;
    Halvern::UIMgr* uiMgr = Halvern::UIMgr::S();
    if (!uiMgr || Halvern::UIDataTable::Get(UIID::LoadingPanel) == nullptr) {
        // Without its panel the change still runs, so the flow never sticks.
        Halvern::Log::w("SceneLogicMgr: no loading panel; the scene changes without it");
        // The callback never uses its panel argument, so null is fine here and both paths share
        // one start.
        OnLoadingPanelOpened(nullptr);
        return;
    }
    uiMgr->OpenTopPanel(UIID::LoadingPanel, Halvern::UIMgr::OpenCallback(this, &SceneLogicMgr::OnLoadingPanelOpened));
}

void SceneLogicMgr::OnLoadingPanelOpened(Halvern::AbstractPanel* /*panel*/) {
    StartCoroutine(ChangeSceneRoutine(m_PendingType, std::move(m_PendingArgs)));
    // A moved-from value has unspecified contents, so it is cleared to a known empty state.
    m_PendingArgs.clear();
}

// Both parameters are taken by value: the coroutine resumes frames later, when a reference to the
// caller's arguments could dangle.
Engine::Coroutine SceneLogicMgr::ChangeSceneRoutine(SceneEnum type, Halvern::EventParam args) {
    co_await Engine::WaitForSeconds(kCleanDelaySeconds);
    if (m_CurScene) m_CurScene->OnSceneClean();
    m_LoadingCounter = 0;
    m_LoadPassCount = 0;
    m_ActivationPass = -1;
    const std::string sceneName(Engine::EnumName(type));
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::kSingle);
    if (!load) {
        FailChange(sceneName);
        co_return;
    }
    // Activation is held back so that the scene cannot appear before the counter has run to its
    // end.
    load->SetAllowSceneActivation(false);
    for (;;) {
        ++m_LoadPassCount;
        if (load->IsDone()) {
            const Engine::Scene loaded = Engine::SceneManager::GetSceneByName(sceneName);
            if (!loaded.IsValid()) {
                FailChange(sceneName);
                co_return;
            }
            Engine::SceneManager::SetActiveScene(loaded);
            // Cleared before the logic runs, so that OnSceneLoaded may itself ask for a change
            // without being dropped.
            m_Loading = false;
            DoSceneLogic(type, args);
            co_return;
        }
        const float progress = load->GetProgress();
        // Progress of 0.5 gives a target of 50, while 0.85 or more gives 100, so the counter can
        // finish while activation is still held back.
        const int target = progress >= kFullProgress ? 100 : static_cast<int>(progress * 100.f);
        // The counter passes its target by one step: with a target of 100 from the start it
        // reaches 102 on pass 51, and pass 52 allows activation. With a target of 50 it waits at
        // 52 until the load moves on.
        if (m_LoadingCounter <= target) {
            m_LoadingCounter += kCounterStep;
        } else if (target == 100 && !load->IsAllowSceneActivation()) {
            load->SetAllowSceneActivation(true);
            m_ActivationPass = m_LoadPassCount;
        }
        co_await Engine::WaitForEndOfFrame();
    }
}

void SceneLogicMgr::UnloadAdditiveLevelScene(SceneEnum nextType, const Halvern::EventParam& args) {
    StartCoroutine(UnloadAdditiveRoutine(nextType, args));
}

Engine::Coroutine SceneLogicMgr::UnloadAdditiveRoutine(SceneEnum nextType, Halvern::EventParam args) {
    if (m_CurScene) m_CurScene->OnSceneClean();
    // The name is taken before DoSceneLogic, which replaces m_LastSceneEnum.
    const std::string sceneName(Engine::EnumName(m_LastSceneEnum));
    std::shared_ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(sceneName);
    if (!unload) {
        Halvern::Log::w("SceneLogicMgr: scene \"{0}\" cannot be unloaded; the next logic runs", sceneName);
    }
    while (unload && !unload->IsDone()) co_await Engine::WaitForEndOfFrame();
    DoSceneLogic(nextType, args);
}

void SceneLogicMgr::FailChange(const std::string& sceneName) {
    // The old logic was cleaned but its scene is still there: the flow goes idle so the
    // player can ask again, and the loading panel goes.
    Halvern::Log::e("SceneLogicMgr: scene \"{0}\" cannot be loaded; the change is dropped", sceneName);
    m_Loading = false;
    if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) uiMgr->ClosePanelAsUIID(UIID::LoadingPanel);
}

}  // namespace Fenmark::Game
