#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/AchievementStageData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The stage system: one record per open main achievement type with its rank and its own
// achievement lines. A sub-record of the save, set up on every load; main thread.
class AchievementStageDatas : public Halvern::DataDirtyHandler {
public:
    std::vector<AchievementStageData> stageDatas;

    // --- set-up (every load)
    // A fresh list gets a record per open main type at the type's first rank; a loaded one
    // adds the types and achievement lines it lacks. Each record is bound, given its
    // listeners and indexed; one whose main type or rank left the tables is kept as saved
    // and skipped (one warning).
    void InitDatas();
    // A new record at the type's first rank (stage 1, sub-stage 1, stars 1 after an error
    // when the type has none), indexed when that rank exists, so the next StartAchievs
    // starts it.
    void AddNewAchievementMain(const TDAchievementMainConfig& mainConf);
    // The indexed records and their lines listen from now on; marks the save dirty.
    void StartAchievs();

    [[nodiscard]] AchievementStageData* GetAchieveRecorder(int mainId);
    [[nodiscard]] const std::unordered_map<int, std::size_t>& GetAchieveMap() const { return m_DataMap; }

    static const Halvern::JsonFieldTable<AchievementStageDatas>& JsonFields();

private:
    std::unordered_map<int, std::size_t> m_DataMap;  // mainId -> position in stageDatas
};

}  // namespace Fenmark::Game
