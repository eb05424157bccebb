/*
 * Loads the record before switching auto-save on, so saving starts with the record already in
 * place.
 */
#include "game/save/PlayerInfoMgr.h"

#include "framework/core/EventSystem.h"

namespace Fenmark::Game {

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

Halvern::EventSystem& PlayerInfoMgr::itemEventSystem() {
    static Halvern::EventSystem s_Bus;
    return s_Bus;
}

}  // namespace Fenmark::Game
