#pragma once

#include <vector>

#include "game/core/Define.h"

namespace Fenmark::Game {

// One reward as the reward popup shows it: a hero (type REWARD_FRIEND) or an item
// (REWARD_PROP) with its count. It only describes the reward; whoever builds the list has
// granted it already. Plain value, not saved.
struct GetRewardItem {
    GetRewardItem() = default;
    GetRewardItem(int rewardId, int rewardCount, int rewardType) : type(rewardType), id(rewardId), count(rewardCount) {}

    int type = Define::GetRewardDefine::REWARD_PROP;
    int id = 0;     // hero id for a hero, item id for an item
    int count = 0;  // items only; a hero's count is not shown
};

// The list the popup is opened with (as a shared object in its first argument).
using GetRewardList = std::vector<GetRewardItem>;

}  // namespace Fenmark::Game
