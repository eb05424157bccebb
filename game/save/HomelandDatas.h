#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/HomelandData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The player's homeland: one record per building of the homeland table, the main
// building's level that caps the others, and the build queue. A sub-record of the save;
// main thread.
class HomelandDatas : public Halvern::DataDirtyHandler {
public:
    std::vector<HomelandData> saveDatas;  // in table row order
    int maxBuildingLv = 0;                // the main building's level
    int maxBuildCount = 0;                // upgrades that may run at once (1 on a new homeland)
    std::vector<std::string> buildLst;    // keys of the buildings being upgraded, in start order

    // --- set-up (every load, after the currency and material records took their base capacities)
    // A loaded homeland binds each building to its row and applies its level; a new one
    // gets a locked building per table row. Buildings whose row left the table stay as saved.
    void InitDatas(CurrencyData& currency, MaterialData& material);
    void AddNewData(int id, const TDHomelandConfig& conf, CurrencyData& currency, MaterialData& material);

    // --- buildings and queue
    [[nodiscard]] HomelandData* GetData(std::string_view type);
    // True while the queue has room.
    [[nodiscard]] bool CheckBuildList() const;
    // Queues and starts the building's upgrade; false when the queue is full or (but for
    // the main building) the building is at the main building's level.
    bool AddBuildList(std::string_view type);
    void DelBuildList(std::string_view type);
    // True for the main building; for others while below the main building's level.
    [[nodiscard]] bool CheckCanUpgrade(std::string_view type);
    void SetMaxLv(int _level);

    // --- quickening
    // Seconds below which an upgrade finishes free; 0 when the table's value was refused at load.
    [[nodiscard]] int GetFreeBuildTime() const { return m_FreeBuildTime; }
    // Diamonds for that many seconds of upgrade.
    [[nodiscard]] int GetQuickenPrice(int seconds) const;

    static const Halvern::JsonFieldTable<HomelandDatas>& JsonFields();

private:
    std::unordered_map<std::string, std::size_t> m_DataMap;  // building key -> position in saveDatas
    int m_FreeBuildTime = 0;                                  // "Homeland_Free_Build_Time", 0 when refused
};

}  // namespace Fenmark::Game
