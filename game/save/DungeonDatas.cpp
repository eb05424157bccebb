/*
 * Matches the saved dungeon records with the dungeon table and answers questions about their
 * entries. InitDatas has to run after a load, since it binds the rows and builds the id index that
 * GetData relies on. The index stores positions instead of pointers, so it stays valid when the
 * list grows.
 */
#include "game/save/DungeonDatas.h"

#include "framework/core/Log.h"
#include "game/tables/TDDungeonConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<DungeonDatas>& DungeonDatas::JsonFields() {
    static const Halvern::JsonFieldTable<DungeonDatas> table{
        HALVERN_JSON_FIELD(DungeonDatas, saveDatas),
    };
    return table;
}

void DungeonDatas::InitDatas() {
    m_DataMap.clear();
    for (std::size_t i = 0; i < saveDatas.size(); ++i) {
        DungeonData& record = saveDatas[i];
        BindDirtyChild(record);
        const TDDungeonConfig* conf = TDDungeonConfigTable::GetConf(record.subId, 1);
        if (conf == nullptr) Halvern::Log::w("DungeonDatas: dungeon {0} is no longer in the table; its record is kept and skipped", record.subId);
        record.BindConf(conf);
        // Of two records with one id the first keeps the index entry.
        m_DataMap.try_emplace(record.subId, i);
    }
    for (const TDDungeonConfig& row : TDDungeonConfigTable::dataList()) {
        // AddNewData indexes the id at once, so further rows of the same dungeon add no second
        // record.
        if (!m_DataMap.contains(row.subId())) AddNewData(row);
    }
}

void DungeonDatas::AddNewData(const TDDungeonConfig& conf) {
    DungeonData& record = saveDatas.emplace_back();
    BindDirtyChild(record);
    record.Init(conf.subId());
    record.BindConf(&conf);
    m_DataMap.try_emplace(conf.subId(), saveDatas.size() - 1);
    SetDataDirty();
}

DungeonData* DungeonDatas::GetData(int subId) {
    const auto it = m_DataMap.find(subId);
    return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
}

void DungeonDatas::ResetDailyNum() {
    for (DungeonData& record : saveDatas) {
        // Unbound records are skipped here, which spares the warning their own reset would log.
        if (record.GetConf() != nullptr) record.ResetDailyNum();
    }
}

bool DungeonDatas::IsHvNum(int currentLevel) const {
    for (const DungeonData& record : saveDatas) {
        const TDDungeonConfig* conf = record.GetConf();
        // The comparison is strict: a dungeon with unlock level 10 counts from level 11.
        if (conf != nullptr && conf->unlockLv() < currentLevel && record.dailyNum > 0) return true;
    }
    return false;
}

}  // namespace Fenmark::Game
