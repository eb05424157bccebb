#pragma once

#include "framework/data/DataClassHandler.h"
#include "game/save/GameData.h"

namespace Halvern {
class EventSystem;
}

namespace Fenmark::Game {

// The save handler of the player's record: loading it (the file, else its backup, else a
// new player) and writing it when it changed, every 180 s of real time, on going to the
// background and on quit. The gameplay start makes one and keeps it for the run; every
// part of the game reads the record through PlayerInfoMgr::data(). Main thread.
class PlayerInfoMgr : public Halvern::DataClassHandler<GameData> {
public:
    // Loads the record and switches auto-save on.
    PlayerInfoMgr();

    // A bus of the save's own (nothing listens on it).
    [[nodiscard]] static Halvern::EventSystem& itemEventSystem();
};

}  // namespace Fenmark::Game
