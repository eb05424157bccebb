#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/AchievementData.h"
#include "game/save/AchievementStageHandler.h"

#include <memory>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

class TDAchievementConfig;
class TDAchievementMainConfig;
class TDAchievementStageConfig;

// One main achievement type in the stage system: its rank (stage, sub-stage, stars), the
// experience toward the rank's goal, the achievement lines of the type and, unless it was
// set up at its last rank, its experience listener. Part of the stage record; main thread.
// A copy carries the saved fields, never the listeners; a move takes them along.
class AchievementStageData : public Halvern::DataDirtyHandler {
public:
    int mainId = 0;  // the main-type row's Id
    int stage = 0;
    int subStage = 0;
    int lv = 0;      // the rank's stars
    int exp = 0;     // toward the rank's goal
    bool completed = false;
    bool rewarded = false;
    bool finishAll = false;  // the rank is the last one
    std::vector<AchievementData> lstAchieves;

    AchievementStageData() = default;
    AchievementStageData(const AchievementStageData& other);
    AchievementStageData& operator=(const AchievementStageData& other);
    AchievementStageData(AchievementStageData&& other) noexcept;
    AchievementStageData& operator=(AchievementStageData&& other) noexcept;
    ~AchievementStageData() = default;

    void Init(int _mainId, int _stage, int _subStage, int _lv);
    // The main-type row, the rank's row and its goal; false (nothing logged) when the main
    // type or the rank has left the tables.
    bool BindConf();
    // The experience listener, unless the record is at its last rank or has one.
    void CheckAddHandler();
    [[nodiscard]] AchievementStageHandler* GetHandler() const { return m_Handler.get(); }
    // Appends an achievement line for every open first-level row of the type.
    void InitAchieves(int type);
    void AddNewAchievement(const TDAchievementConfig& conf);
    // Binds every achievement line to its row, gives it its listener and indexes it by line;
    // a line without a row is kept as saved and skipped (one warning).
    void RefreshAchievesDataMap();
    // The indexed lines listen from now on; marks the save dirty.
    void StartAchievs();

    // --- experience and ranks
    // Adds experience (below 1 nothing); reaching the goal sends EventID::OnAchivStageRewardCanGet.
    void AddExp(int amount);
    // The claim of a completed rank; false when not completed.
    bool GetReward();

    // --- look-ups
    [[nodiscard]] AchievementData* GetAchieveRecorder(int id);
    [[nodiscard]] AchievementData* GetAchieveRecorder2(int id);
    [[nodiscard]] const std::unordered_map<int, std::size_t>& GetAchieveMap() const { return m_DicAchieves; }
    [[nodiscard]] const TDAchievementMainConfig* GetMainConf() const { return m_MainConf; }
    [[nodiscard]] const TDAchievementStageConfig* GetStageConf() const { return m_StageConf; }
    [[nodiscard]] int GetAchivType() const;
    [[nodiscard]] float GetCurProgress() const;
    void ResetData();

    static const Halvern::JsonFieldTable<AchievementStageData>& JsonFields();

private:
    void CheckStageLvUp();

    int m_GoalExp = 0;
    const TDAchievementMainConfig* m_MainConf = nullptr;
    const TDAchievementStageConfig* m_StageConf = nullptr;
    std::unordered_map<int, std::size_t> m_DicAchieves;  // line -> position in lstAchieves
    std::unique_ptr<AchievementStageHandler> m_Handler;  // none when set up at the last rank
};

}  // namespace Fenmark::Game
