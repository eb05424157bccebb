#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// The hero actions of the simple state machine.
enum class StateEnum : int { None = 0, Walk = 1, Idle = 2, Attack = 3, ReleaseSkill = 4 };
ENGINE_ENUM_NAMES(StateEnum, None, Walk, Idle, Attack, ReleaseSkill)

}  // namespace Fenmark::Game
