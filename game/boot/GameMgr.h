#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/AbstractModuleMgr.h"
#include "framework/core/ISingleton.h"

#include <string_view>

namespace Fenmark::Game {

// The root actor of the game: it owns the game's modules (tables, panel registry, input,
// common resources, guide), shows the logo panel when it wakes and runs the start process
// when it starts; once both the logo and the start process are done it starts the guide,
// the cash services, the ads and the gameplay, once. A persistent object "[Game]/GameMgr"
// for the whole process; main thread only.
class GameMgr : public Halvern::AbstractModuleMgr, public Halvern::ISingleton {
public:
    static constexpr std::string_view kAbsolutePath = "[Game]/GameMgr";

    // The game manager: one already in the scenes, else a new persistent object carrying it
    // (which wakes it at once). Null after the application quit.
    [[nodiscard]] static GameMgr* S();
    // The live game manager, never made by asking; null before the boot made it.
    [[nodiscard]] static GameMgr* Find() { return s_Instance.Get(); }

    // Logs "Init[GameMgr]" and fits the panel area to long screens.
    void InitGameMgr();
    // The gameplay start once both preconditions are in (called by the two finish callbacks).
    void TryStartGameplay();

    [[nodiscard]] int gameplayInitSchedule() const { return m_GameplayInitSchedule; }

    void OnSingletonInit() override {}


protected:
    void OnActorAwake() override;
    void OnActorStart() override;

private:
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    // Moves the panel area's top edge 60 units down when the screen is more than twice as
    // tall as it is wide.
    static void FitLongScreen();

    static inline Engine::Ref<GameMgr> s_Instance;
    int m_GameplayInitSchedule = 0;  // preconditions done: the logo's time, the start process
};

}  // namespace Fenmark::Game
