#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"

namespace Fenmark::Game {

// What the player did on one level: best stars, the star rewards still to take and the
// money box. Part of the save's level list; main thread.
class LevelData : public Halvern::DataDirtyHandler {
public:
    int id = -1;
    int starCount = 0;         // best stars
    bool isGetReward1 = true;  // true while the reward of that star count can still be taken
    bool isGetReward2 = true;
    bool isGetReward3 = true;
    int moneybox = 0;          // times the level's money box was taken

    void Init(int _id) { id = _id; }
    // Keeps the better of the stored and the given stars; the gain (0 when none) is sent
    // as EventID::OnTaskTrigger (CheckGetStar, gain).
    int SetStar(int star);
    // True once per star 1 to 3 (the reward is taken); false after, or for any other star.
    bool GetRewardStar(int star);
    // 3, 2 or 1: the highest star whose reward was taken; 0 when none was.
    [[nodiscard]] int GetRewardStarCount() const;
    // True for the first two takes of the level's money box.
    bool GetMoney();

    static const Halvern::JsonFieldTable<LevelData>& JsonFields();
};

}  // namespace Fenmark::Game
