/*
 * Builds the list of achievement records and an index from line id to position. InitDatas has to
 * run first: it adds records, binds them to their rows and creates their listeners. StartAchievs
 * then starts the indexed ones, and GetAchieveRecorder looks records up through the same index.
 */
#include "game/save/AchievementDatas.h"

#include "framework/core/Log.h"
#include "game/tables/TDAchievementConfigTable.h"

#include <unordered_set>

namespace Fenmark::Game {

const Halvern::JsonFieldTable<AchievementDatas>& AchievementDatas::JsonFields() {
    static const Halvern::JsonFieldTable<AchievementDatas> table{
        HALVERN_JSON_FIELD(AchievementDatas, saveDatas),
    };
    return table;
}

void AchievementDatas::AddNewRecord(int subId, int lv) {
    // Growing the vector may move the records, so pointers and references to earlier ones end
    // here. The index stores positions for that reason, and it is filled only after the adding is
    // done.
    AchievementData& record = saveDatas.emplace_back();
    BindDirtyChild(record);
    record.Init(subId, lv);
    SetDataDirty();
}

void AchievementDatas::InitDatas() {
    m_DataMap.clear();
    const std::vector<const TDAchievementConfig*> lines = TDAchievementConfigTable::GetListDefaultConf();
    if (saveDatas.empty()) {
        for (const TDAchievementConfig* first : lines) {
            if (first->CanAddToAchievement()) AddNewRecord(first->subId(), first->lv());
        }
    } else {
        std::unordered_set<int> saved;
        for (AchievementData& record : saveDatas) {
            BindDirtyChild(record);
            saved.insert(record.id);
        }
        for (const TDAchievementConfig* first : lines) {
            if (!saved.contains(first->subId())) AddNewRecord(first->subId(), first->lv());
        }
    }
    for (std::size_t i = 0; i < saveDatas.size(); ++i) {
        AchievementData& record = saveDatas[i];
        // When an id occurs twice, the first record that has a row wins; a later one stays in the
        // list unbound and without a listener from here.
        if (m_DataMap.contains(record.id)) continue;
        const TDAchievementConfig* conf = TDAchievementConfigTable::FindConfig(record.id, record.lv);
        if (conf == nullptr) {
            // A line or level that left the table: the player's progress stays in the file
            // for a table that brings it back, but nothing counts or shows it.
            Halvern::Log::w("AchievementDatas: line {0} level {1} has no row; the record is kept as saved and skipped",
                            record.id, record.lv);
            continue;
        }
        record.BindConf(conf);
        record.CheckAddHandler();
        m_DataMap.emplace(record.id, i);
    }
}

void AchievementDatas::StartAchievs() {
    // Table order, so the lines hear each report in the order the panel lists them.
    for (AchievementData& record : saveDatas) {
        // Comparing addresses skips records outside the index as well as duplicates of an indexed
        // id.
        if (GetAchieveRecorder(record.id) == &record) record.StartHandler();
    }
    SetDataDirty();
}

// Null for an id that is not indexed. The pointer leads into saveDatas and holds only until that
// vector changes size or order.
AchievementData* AchievementDatas::GetAchieveRecorder(int subId) {
    const auto it = m_DataMap.find(subId);
    return it == m_DataMap.end() ? nullptr : &saveDatas[it->second];
}

}  // namespace Fenmark::Game
