/*
 * Keeps one replaceable start function, so the meta screens can start a battle without depending
 * on the scene code.
 */
#include "game/meta/LevelFlow.h"

#include "framework/core/Log.h"

#include <utility>

namespace Fenmark::Game {

LevelFlow::StartLevelFn& LevelFlow::Slot() {
    // Created on first use, so Install works even during static initialisation.
    static StartLevelFn s_StartLevel;
    return s_StartLevel;
}

void LevelFlow::Install(StartLevelFn startLevel) { Slot() = std::move(startLevel); }

void LevelFlow::StartLevel(int levelId, int dungeonId) {
    const StartLevelFn& start = Slot();
    CHECK_OR_WARN_RETURN_VOID(static_cast<bool>(start), "LevelFlow: no scene flow to start level {0}", levelId);
    start(levelId, dungeonId);
}

}  // namespace Fenmark::Game
