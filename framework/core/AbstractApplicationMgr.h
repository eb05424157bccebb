#pragma once

#include "engine/base/Value.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/ERunner.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/FrameworkStartup.h"
#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"

namespace Halvern {

// Base of the game's application object (T derives AbstractApplicationMgr<T> and names its
// object with kAbsolutePath, "[App]/ApplicationMgr"). When it starts it brings the framework up
// (FrameworkStartup: components, threads, language, ... the UI manager) and then runs the
// game's three start steps; it turns the engine's pause, focus and quit
// notifications into bus events:
//   pause  OnApplicationPauseChange (1000004), then OnAfterApplicationPauseChange (1000005)
//   focus  OnApplicationFocusChange (1000003), then OnAfterApplicationFocusChange (1000006)
//   quit   sets ComponentSingleton::isApplicationQuit, then OnApplicationQuit (1000007)
// The game fills the start steps only; the engine hooks are final. Main thread only.
template <class T>
class AbstractApplicationMgr : public TComponentSingleton<T> {
public:
    // Called once per frame when set; not guarded, a failure reaches the engine's frame guard.
    Run<> onApplicationUpdate;
    // Kept for the game's use; nothing calls it.
    Run<> onApplicationOnGUI;

    // --- start: the framework as a whole (language first among its steps, before any table
    // is read), then the game's steps in order
    void StartApp() {
        FrameworkStartup::Start();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

protected:
    AbstractApplicationMgr() = default;

    // --- the game's start steps
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    // --- engine hooks
    void Start() final { StartApp(); }
    void Update() final {
        if (onApplicationUpdate) onApplicationUpdate();
    }
    void OnApplicationPause(bool pauseStatus) final {
        SendFlag(EngineEventID::OnApplicationPauseChange, pauseStatus);
        SendFlag(EngineEventID::OnAfterApplicationPauseChange, pauseStatus);
    }
    void OnApplicationFocus(bool focusStatus) final {
        SendFlag(EngineEventID::OnApplicationFocusChange, focusStatus);
        SendFlag(EngineEventID::OnAfterApplicationFocusChange, focusStatus);
    }
    void OnApplicationQuit() final {
        // First, so quit listeners already see it and create no manager any more.
        ComponentSingleton::SetIsApplicationQuit(true);
        ERunner::Run(Run<>([] { EventSystem::S().Send(EngineEventID::OnApplicationQuit); }));
    }

private:
    // Each send in its own guard: the saves listening to the second event still run when a
    // listener of the first one fails (logged).
    static void SendFlag(EngineEventID id, bool flag) {
        ERunner::Run(Run<>([id, flag] { EventSystem::S().Send(id, EventParam{Engine::Value(flag)}); }));
    }
};

}  // namespace Halvern
