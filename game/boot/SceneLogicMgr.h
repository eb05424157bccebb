#pragma once

#include "engine/scene/Coroutine.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"
#include "game/core/GameEnums.h"

#include <map>
#include <memory>
#include <string>

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class ISceneBase;
class ISceneCtrller;

// The scene flow: one logic object per scene, told when its scene has loaded, ticked every
// frame and cleaned before a change; scenes change behind the loading panel, the progress
// counter climbing 2 a frame so the panel shows for at least 52 frames. A change asked for
// during a change is dropped; a scene that cannot load ends the change (the panel closes,
// the flow is idle again) with an error. A persistent component; main thread only.
class SceneLogicMgr : public Halvern::TComponentSingleton<SceneLogicMgr> {
public:
    static constexpr float kCleanDelaySeconds = 0.5f;  // scaled time behind the loading panel before the clean
    static constexpr int kCounterStep = 2;
    static constexpr float kFullProgress = 0.85f;      // load progress shown as 100

    SceneLogicMgr();
    ~SceneLogicMgr() override;

    // --- set-up: the three logics, then the home logic with no arguments (the home scene
    // is the one open at start-up)
    void Init();

    // --- changes
    // additive is accepted and ignored: every change loads its scene alone.
    void ChangeScene(SceneEnum type, bool additive, const Halvern::EventParam& args = {});
    // A waiting task: cleans the current logic, unloads the scene of the last logic (one
    // kept beside the current scene), waits for it frame by frame and then runs the logic of
    // nextType with args. A last scene that cannot be unloaded (not loaded, or the only one)
    // is logged and the next logic still runs. Nothing in the game starts it.
    void UnloadAdditiveLevelScene(SceneEnum nextType, const Halvern::EventParam& args = {});
    // Passes a scene's controller to the logic of its scene, when there is one.
    void RegisterSceneCtrller(ISceneCtrller* ctrller, SceneEnum type);

    // --- state
    [[nodiscard]] SceneEnum CurSceneEnum() const { return m_CurSceneEnum; }
    [[nodiscard]] SceneEnum LastSceneEnum() const { return m_LastSceneEnum; }
    [[nodiscard]] ISceneBase* CurScene() const { return m_CurScene; }
    [[nodiscard]] bool isLoading() const { return m_Loading; }
    // The logic of that scene, or null.
    [[nodiscard]] ISceneBase* GetScene(SceneEnum type) const;
    // The loading panel's counter of the running change (0 to 102).
    [[nodiscard]] int loadingCounter() const { return m_LoadingCounter; }
    // Passes of the running (or last) change's load, the first right after the load began.
    [[nodiscard]] int loadPassCount() const { return m_LoadPassCount; }
    // The pass on which the scene's activation was allowed (-1 before).
    [[nodiscard]] int activationPass() const { return m_ActivationPass; }

protected:
    void Update() override;

private:
    void DoSceneLogic(SceneEnum type, const Halvern::EventParam& args);
    void OnLoadingPanelOpened(Halvern::AbstractPanel* panel);
    Engine::Coroutine ChangeSceneRoutine(SceneEnum type, Halvern::EventParam args);
    Engine::Coroutine UnloadAdditiveRoutine(SceneEnum nextType, Halvern::EventParam args);
    void FailChange(const std::string& sceneName);

    SceneEnum m_CurSceneEnum = SceneEnum::Home;
    SceneEnum m_LastSceneEnum = SceneEnum::Home;
    ISceneBase* m_CurScene = nullptr;                       // one of m_DicScenes, or null
    std::map<int, std::unique_ptr<ISceneBase>> m_DicScenes;  // scene logic by SceneEnum value
    bool m_GameStarted = false;                             // set false by Init; not read
    bool m_Loading = false;                                 // a change runs
    SceneEnum m_PendingType = SceneEnum::Home;              // the change waiting for the loading panel
    Halvern::EventParam m_PendingArgs;
    int m_LoadingCounter = 0;
    int m_LoadPassCount = 0;
    int m_ActivationPass = -1;
};

}  // namespace Fenmark::Game
