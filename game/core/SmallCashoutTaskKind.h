#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// What a small cash-out tier (cash layer) asks of the player: sign-in days, player level, cash earned, or nothing.
enum class SmallCashoutTaskKind : int { sign = 0, star = 1, cash = 2, none = 3 };
ENGINE_ENUM_NAMES(SmallCashoutTaskKind, sign, star, cash, none)

}  // namespace Fenmark::Game
