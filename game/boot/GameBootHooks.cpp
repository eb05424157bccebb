/*
 * Keeps the hooks in one function-local static that Reset overwrites in place.
 */
#include "game/boot/GameBootHooks.h"

namespace Fenmark::Game {

GameBootHooks& GameBootHooks::Get() {
    static GameBootHooks s_Hooks;
    return s_Hooks;
}

void GameBootHooks::Reset() { Get() = GameBootHooks{}; }

}  // namespace Fenmark::Game
