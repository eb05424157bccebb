#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// A battle role's element: the hero elements with Holy for Light, and None for roles
// without one.
enum class RoleAttrType : int { Water = 0, Wood = 1, Holy = 2, Dark = 3, Fire = 4, None = 5 };
ENGINE_ENUM_NAMES(RoleAttrType, Water, Wood, Holy, Dark, Fire, None)

// Whom a skill's effect handler aims at.
enum class SkillTargetTypeEnum : int {
    Self = 0,
    Friendly_Single = 1,
    Friendly_All = 2,
    Enemy_Single = 3,
    Enemy_Double = 4,
    Enemy_All = 5,
    Player = 6,
    Block = 7,
};
ENGINE_ENUM_NAMES(SkillTargetTypeEnum, Self, Friendly_Single, Friendly_All, Enemy_Single, Enemy_Double, Enemy_All,
                  Player, Block)

}  // namespace Fenmark::Game
