#pragma once

#include "framework/data/IDataClass.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/AchievementData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The player's achievements: one record per achievement line of the table. A sub-record
// of the save; main thread.
class AchievementDatas : public Halvern::IDataClass {
public:
    std::vector<AchievementData> saveDatas;

    // --- set-up (every load)
    // A fresh list takes every line whose first row is open; a loaded one adds the lines it
    // lacks (at their first level, count 0). Each record is bound to its row; a record
    // whose row left the table stays as saved, unbound (warned), out of the index.
    void InitDatas();
    // Marks the save dirty; the records count from here on.
    void StartAchievs();

    [[nodiscard]] AchievementData* GetAchieveRecorder(int subId);
    [[nodiscard]] const std::unordered_map<int, std::size_t>& GetAchieveMap() const { return m_DataMap; }

    static const Halvern::JsonFieldTable<AchievementDatas>& JsonFields();

private:
    void AddNewRecord(int subId, int lv);

    std::unordered_map<int, std::size_t> m_DataMap;  // line (SubId) -> position in saveDatas
};

}  // namespace Fenmark::Game
