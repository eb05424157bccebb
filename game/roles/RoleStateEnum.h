#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// One slot per state of a role's machine.
enum class RoleStateEnum : int {
    Idle = 0,
    Move = 1,
    Hurt = 2,
    Think = 3,
    Attack = 4,
    Cast = 5,
    Die = 6,
    Dizzy = 7,
    Freeze = 8,
    Wait = 9,
};
ENGINE_ENUM_NAMES(RoleStateEnum, Idle, Move, Hurt, Think, Attack, Cast, Die, Dizzy, Freeze, Wait)

}  // namespace Fenmark::Game
