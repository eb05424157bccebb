/*
 * Numbers the kinds of progress that tasks and achievements can count, and lists the same names
 * for the enum-name macro. The tables refer to a kind by its spelling, so renaming a member breaks
 * the rows that use the old name.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace Fenmark::Game {

// What a task or achievement counts: the first argument of EventID::OnTaskTrigger, named by
// member name in the task and achievement tables' Handler column.
enum class Enum_TaskType : int {
    None = 0,
    CheckSign = 1,
    CheckDrawCount = 2,
    CheckHitMonster = 3,
    CheckHitSpecificTypeMonster = 4,
    CheckClearBlock = 5,
    CheckUseSkill = 6,
    CheckUseBomb = 7,
    CheckCompleteFB = 8,
    CheckPassMaxLv = 9,
    CheckPassLvNum = 10,
    CheckGetStar = 11,
    CheckFriendsNum = 12,
    CheckFriendsUpgrade = 13,
    CheckAllFriendsMaxLv = 14,
    CheckFriendsMaxLv = 15,
    CheckGetDiamond = 16,
    CheckGetCoin = 17,
    CheckOpenStoneBox = 18,
    CheckUseDiamond = 19,
    CheckGetDrawBigReward = 20,
    CheckOpenStarBox = 21,
    CheckUpgradeBuilding = 22,
    CheckCollectOre = 23,
    CheckCollectCoin = 24,
};

// Repeats the enum's members by hand, None included and in the same order; a kind added above has
// to be added here too, or the macro is never given its name.
ENGINE_ENUM_NAMES(Enum_TaskType, None, CheckSign, CheckDrawCount, CheckHitMonster, CheckHitSpecificTypeMonster,
                                 CheckClearBlock, CheckUseSkill, CheckUseBomb, CheckCompleteFB, CheckPassMaxLv,
                                 CheckPassLvNum, CheckGetStar, CheckFriendsNum, CheckFriendsUpgrade,
                                 CheckAllFriendsMaxLv, CheckFriendsMaxLv, CheckGetDiamond, CheckGetCoin,
                                 CheckOpenStoneBox, CheckUseDiamond, CheckGetDrawBigReward, CheckOpenStarBox,
                                 CheckUpgradeBuilding, CheckCollectOre, CheckCollectCoin)

}  // namespace Fenmark::Game
