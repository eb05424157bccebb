#pragma once

#include "framework/data/JsonFieldTable.h"
#include "game/save/AchievementHandler.h"
#include "game/save/ConfiguredTask.h"
#include "game/tables/TDAchievementConfigTable.h"

#include <memory>

namespace Fenmark::Game {

// One achievement line: its level, the progress counted from the line's start (never
// cleared between levels) and, until the line is finished, its progress listener. Part of
// the achievement and stage records; main thread. A copy carries the saved fields and the
// row, never the listener; a move takes the listener along.
class AchievementData : public ConfiguredTask<TDAchievementConfig> {
public:
    int lv = 0;           // the level of the bound row
    int isFinishAll = 0;  // 1 once the last level was claimed

    AchievementData() = default;
    AchievementData(const AchievementData& other) : ConfiguredTask(other), lv(other.lv), isFinishAll(other.isFinishAll) {}
    AchievementData& operator=(const AchievementData& other);
    AchievementData(AchievementData&& other) noexcept;
    AchievementData& operator=(AchievementData&& other) noexcept;
    ~AchievementData() override = default;

    void Init(int _id, int _lv);
    // The row (kept for the run): its level, server id and goal; progress is kept.
    void BindConf(const TDAchievementConfig* conf);
    // A line not yet finished gets its progress listener (not listening until started).
    void CheckAddHandler();
    // Listens from now on, when the line has a listener.
    void StartHandler();
    [[nodiscard]] AchievementHandler* GetHandler() const { return m_Handler.get(); }
    [[nodiscard]] int GetTrueCurrent() const { return current; }
    [[nodiscard]] bool CheckIsFinishAll() const { return isFinishAll == 1; }

    // Not completed, not claimed; the progress stays.
    void ResetData() override;
    // The base addition; a level it completes sends EventID::OnAchievementRefreshSort.
    bool AddCurrent(int count) override;
    // The claim of a completed level: the line moves to its next level (ready at once when
    // the progress already reaches its goal) or is finished after its last.
    bool GetReward() override;
    // EventID::OnAchievementRewardGet with [id] when the level is completed (the id every
    // listener of that event reads).
    void RequestReward() override;

    static const Halvern::JsonFieldTable<AchievementData>& JsonFields();

private:
    void CheckAchieveLvUp();

    std::unique_ptr<AchievementHandler> m_Handler;  // none for a finished line
};

}  // namespace Fenmark::Game
