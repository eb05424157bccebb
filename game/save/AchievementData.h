#pragma once

#include "framework/data/JsonFieldTable.h"
#include "game/save/ConfiguredTask.h"
#include "game/tables/TDAchievementConfigTable.h"

namespace Fenmark::Game {

// One achievement line: its level and the progress counted from the line's start (never
// cleared between levels). Part of the achievement and stage records; main thread.
class AchievementData : public ConfiguredTask<TDAchievementConfig> {
public:
    int lv = 0;           // the level of the bound row
    int isFinishAll = 0;  // 1 once the last level was claimed

    void Init(int _id, int _lv);
    // The row (kept for the run): its level, server id and goal; progress is kept.
    void BindConf(const TDAchievementConfig* conf);
    [[nodiscard]] int GetTrueCurrent() const { return current; }
    [[nodiscard]] bool CheckIsFinishAll() const { return isFinishAll == 1; }

    // Not completed, not claimed; the progress stays.
    void ResetData() override;
    // The base addition; a level it completes sends EventID::OnAchievementRefreshSort.
    bool AddCurrent(int count) override;
    // The claim of a completed level: the line moves to its next level (ready at once when
    // the progress already reaches its goal) or is finished after its last.
    bool GetReward() override;

    static const Halvern::JsonFieldTable<AchievementData>& JsonFields();

private:
    void CheckAchieveLvUp();
};

}  // namespace Fenmark::Game
