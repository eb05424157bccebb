#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// The five states of a fight: the cast is built (Loading), a wave is placed (Ready), the turns
// run (Fighting), the next wave comes (Forward), the fight is over (End).
enum class BattleStateEnum : int { Loading = 0, Ready = 1, Fighting = 2, Forward = 3, End = 4 };

// What the battle hint banner shows: the stage number as a level starts, the boss banner as
// the last wave comes.
enum class Enum_BattleHintType : int { HintEnter = 0, HintBoss = 1 };

// Beside their enums, so that name look-ups made from templates find them.
ENGINE_ENUM_NAMES(BattleStateEnum, Loading, Ready, Fighting, Forward, End)
ENGINE_ENUM_NAMES(Enum_BattleHintType, HintEnter, HintBoss)

}  // namespace Fenmark::Game
