#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/DungeonData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The player's dungeons, one record per dungeon of the dungeon table in the order each was
// first seen, with the entries left today. A sub-record of the save; main thread.
class DungeonDatas : public Halvern::DataDirtyHandler {
public:
    std::vector<DungeonData> saveDatas;

    // --- set-up (every load)
    // Binds the saved records to their rows and adds one for every dungeon seen for the
    // first time (0 entries until the next daily reset). A record whose dungeon left the
    // table stays, unbound (warned).
    void InitDatas();
    void AddNewData(const TDDungeonConfig& conf);

    // --- dungeons
    [[nodiscard]] DungeonData* GetData(int subId);
    // Part of the daily reset: every dungeon back to the table's entries.
    void ResetDailyNum();
    // Whether a dungeon open at that level (easy row's unlock level below it) has entries left.
    [[nodiscard]] bool IsHvNum(int currentLevel) const;

    static const Halvern::JsonFieldTable<DungeonDatas>& JsonFields();

private:
    std::unordered_map<int, std::size_t> m_DataMap;  // sub id -> position in saveDatas
};

}  // namespace Fenmark::Game
