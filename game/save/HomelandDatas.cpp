/*
 * Keeps the list of homeland buildings, finds them by key and decides which may be upgraded.
 * InitDatas has to run after a load, since it rebuilds the key index, binds the table rows and
 * reads the free build time, none of which is saved. An upgrade enters through AddBuildList, which
 * queues the key and starts the building; the building itself calls DelBuildList once it is done.
 * The main building's level, passed in through SetMaxLv, limits the rest.
 */
#include "game/save/HomelandDatas.h"

#include "framework/core/Log.h"
#include "game/core/Define.h"
#include "game/save/HomelandMath.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<HomelandDatas>& HomelandDatas::JsonFields() {
    static const Halvern::JsonFieldTable<HomelandDatas> table{
        HALVERN_JSON_FIELD(HomelandDatas, saveDatas),
        HALVERN_JSON_FIELD(HomelandDatas, maxBuildingLv),
        HALVERN_JSON_FIELD(HomelandDatas, maxBuildCount),
        HALVERN_JSON_FIELD(HomelandDatas, buildLst),
    };
    return table;
}

void HomelandDatas::InitDatas(CurrencyData& currency, MaterialData& material) {
    m_DataMap.clear();
    m_FreeBuildTime = TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_FREE_BUILD_TIME);
    if (m_FreeBuildTime <= 0) {
        // The quicken price divides by it: no upgrade finishes free and quickening costs nothing.
        Halvern::Log::e("Homeland: \"{0}\" is {1}; it must be a positive number of seconds and is not used",
                        Define::DataDefineName::HOMELAND_FREE_BUILD_TIME, m_FreeBuildTime);
        m_FreeBuildTime = 0;
    }
    // Saved buildings mean an existing homeland, so rows are matched to them and no building is
    // added, even if the table has grown.
    if (!saveDatas.empty()) {
        for (std::size_t i = 0; i < saveDatas.size(); ++i) {
            HomelandData& building = saveDatas[i];
            BindDirtyChild(building);
            const TDHomelandConfig* conf = TDHomelandConfigTable::Find(building.id);
            if (conf != nullptr) {
                building.BindConf(conf);
                building.UpdateInfo(currency, material);
            } else {
                Halvern::Log::w("Homeland: building {0} (\"{1}\") has no row; it is kept as saved and skipped",
                                building.id, building.type);
            }
            // Indexed even without a row, so GetData can return a building whose GetConf is null.
            // If two saved records share a key, the first one keeps it.
            m_DataMap.try_emplace(building.type, i);
        }
        return;
    }
    maxBuildCount = 1;
    int position = 0;
    for (const TDHomelandConfig& row : TDHomelandConfigTable::dataList()) {
        // Ids count from 1 in table order; the next load hands them to Find to get the row back.
        AddNewData(++position, row, currency, material);
    }
}

// The address of conf is kept by the building, so it must be a row of the table and not a
// temporary. The index stores a position instead of a pointer because adding a building can move
// the whole list.
void HomelandDatas::AddNewData(int id, const TDHomelandConfig& conf, CurrencyData& currency, MaterialData& material) {
    HomelandData& building = saveDatas.emplace_back();
    BindDirtyChild(building);
    building.Init(id, std::string(conf.type()));
    building.BindConf(&conf);
    building.UpdateInfo(currency, material);
    m_DataMap.try_emplace(building.type, saveDatas.size() - 1);
    SetDataDirty();
}

// The pointer leads into saveDatas and does not survive a building being added.
HomelandData* HomelandDatas::GetData(std::string_view type) {
    const auto it = m_DataMap.find(std::string(type));
    return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
}

// Compared as int, so a zero or negative maxBuildCount means no room instead of turning into a
// huge unsigned number.
bool HomelandDatas::CheckBuildList() const { return static_cast<int>(buildLst.size()) < maxBuildCount; }

// All refusals come before the queue is touched, so false leaves everything unchanged. With the
// main building at level 3, a level 2 building may start and a level 3 one has to wait.
bool HomelandDatas::AddBuildList(std::string_view type) {
    if (!CheckBuildList()) return false;
    HomelandData* building = GetData(type);
    if (building == nullptr || building->GetConf() == nullptr) return false;
    if (type != Define::HomelandType::MAIN_BUILD && building->level >= maxBuildingLv) return false;
    buildLst.emplace_back(type);
    building->StartBuild();
    SetDataDirty();
    return true;
}

// The free time is the value checked at load, while the price is read from the table on each call.
int HomelandDatas::GetQuickenPrice(int seconds) const {
    return HomelandMath::QuickenPrice(seconds, m_FreeBuildTime,
                                      TDDataDefineConfigTable::GetCount(Define::DataDefineName::HOMELAND_TIME_PRICE));
}

void HomelandDatas::DelBuildList(std::string_view type) {
    const auto it = std::find(buildLst.begin(), buildLst.end(), type);
    if (it != buildLst.end()) buildLst.erase(it);
    SetDataDirty();
}

// Looks only at the level cap; queue room and a bound row are checked in AddBuildList. An unknown
// key gives false.
bool HomelandDatas::CheckCanUpgrade(std::string_view type) {
    if (type == Define::HomelandType::MAIN_BUILD) return true;
    const HomelandData* building = GetData(type);
    return building != nullptr && building->level < maxBuildingLv;
}

void HomelandDatas::SetMaxLv(int _level) {
    maxBuildingLv = _level;
    SetDataDirty();
}

}  // namespace Fenmark::Game
