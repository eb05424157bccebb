#pragma once

#include <functional>

namespace Fenmark::Game {

// How the meta screens start a battle: the boot's scene flow installs the change to the
// battle scene with [level id, dungeon sub id or -1]. Nothing installed: logged, nothing
// happens. Main thread.
class LevelFlow {
public:
    using StartLevelFn = std::function<void(int levelId, int dungeonId)>;

    LevelFlow() = delete;

    static void StartLevel(int levelId, int dungeonId);
    static void Install(StartLevelFn startLevel);

private:
    static StartLevelFn& Slot();
};

}  // namespace Fenmark::Game
