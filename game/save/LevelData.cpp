/*
 * Changes one level's saved progress, marking the save dirty only when a call really changed
 * something.
 */
#include "game/save/LevelData.h"

#include "game/save/SaveEvents.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<LevelData>& LevelData::JsonFields() {
    static const Halvern::JsonFieldTable<LevelData> table{
        HALVERN_JSON_FIELD(LevelData, id),           HALVERN_JSON_FIELD(LevelData, starCount),
        HALVERN_JSON_FIELD(LevelData, isGetReward1), HALVERN_JSON_FIELD(LevelData, isGetReward2),
        HALVERN_JSON_FIELD(LevelData, isGetReward3), HALVERN_JSON_FIELD(LevelData, moneybox),
    };
    return table;
}

int LevelData::SetStar(int star) {
    if (starCount >= star) return 0;
    // Only the improvement is sent: going from 1 star to 3 sends 2, and a later run with 2 stars
    // sends nothing.
    const int gain = star - starCount;
    starCount = star;
    SaveEvents::SendTaskTrigger(Enum_TaskType::CheckGetStar, gain);
    SetDataDirty();
    return gain;
}

bool LevelData::GetRewardStar(int star) {
    // A star outside 1 to 3 maps to no flag and is refused like a reward already taken.
    bool* flag = star == 3 ? &isGetReward3 : star == 2 ? &isGetReward2 : star == 1 ? &isGetReward1 : nullptr;
    if (flag == nullptr || !*flag) return false;
    *flag = false;
    SetDataDirty();
    return true;
}

int LevelData::GetRewardStarCount() const {
    // Tested from the top, so taking only the third reward reports 3 while the other two are still
    // open.
    if (!isGetReward3) return 3;
    if (!isGetReward2) return 2;
    if (!isGetReward1) return 1;
    return 0;
}

bool LevelData::GetMoney() {
    if (moneybox > 1) return false;
    ++moneybox;
    SetDataDirty();
    return true;
}

}  // namespace Fenmark::Game
