/*
 * Brings the saved list of rank records in line with the tables and indexes the records by main
 * type. InitDatas first adds what the save lacks, then binds and indexes each usable record;
 * StartAchievs later registers the listeners. The index holds positions instead of pointers, so it
 * stays valid when the list grows.
 */
#include "game/save/AchievementStageDatas.h"

#include "framework/core/Log.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<AchievementStageDatas>& AchievementStageDatas::JsonFields() {
    static const Halvern::JsonFieldTable<AchievementStageDatas> table{
        HALVERN_JSON_FIELD(AchievementStageDatas, stageDatas),
    };
    return table;
}

void AchievementStageDatas::InitDatas() {
    m_DataMap.clear();
    // Read before the loop, because AddNewAchievementMain makes the list grow.
    const bool isFresh = stageDatas.empty();
    for (const TDAchievementMainConfig& mainConf : TDAchievementMainConfigTable::dataList()) {
        if (!mainConf.CanAddToAchivList()) continue;
        bool hasRecord = false;
        for (AchievementStageData& record : stageDatas) {
            if (isFresh || record.mainId != mainConf.id()) continue;
            hasRecord = true;
            for (const TDAchievementConfig* row : TDAchievementConfigTable::GetListConfByType(mainConf.type())) {
                // The unindexed look-up is needed here: after a load the records' line indexes are
                // still empty.
                if (AchievementData* line = record.GetAchieveRecorder2(row->subId())) {
                    BindDirtyChild(*line);
                } else {
                    record.AddNewAchievement(*row);
                    SetDataDirty();
                }
            }
            BindDirtyChild(record);
        }
        // Called after the inner loop has ended, since appending to stageDatas would invalidate
        // its iterators.
        if (!hasRecord) AddNewAchievementMain(mainConf);
    }
    for (std::size_t i = 0; i < stageDatas.size(); ++i) {
        AchievementStageData& record = stageDatas[i];
        // Skips records AddNewAchievementMain has just indexed, and a later duplicate of an
        // indexed main type.
        if (m_DataMap.contains(record.mainId)) continue;
        if (!record.BindConf()) {
            // A main type or rank that left the tables: the saved rank and lines stay in the
            // file, but nothing counts, shows or claims them.
            Halvern::Log::w("AchievementStageDatas: main type {0} rank {1}-{2}-{3} has no row; the record is kept as "
                            "saved and skipped",
                            record.mainId, record.stage, record.subStage, record.lv);
            continue;
        }
        record.CheckAddHandler();
        // Must follow BindConf, because the lines' rows are looked up by the type it binds.
        record.RefreshAchievesDataMap();
        m_DataMap.emplace(record.mainId, i);
    }
}

void AchievementStageDatas::AddNewAchievementMain(const TDAchievementMainConfig& mainConf) {
    int stage = 1;
    int subStage = 1;
    int lv = 1;
    if (const TDAchievementStageConfig* start = TDAchievementStageConfigTable::GetStartConfByType(mainConf.type())) {
        stage = start->stage();
        subStage = start->subStage();
        lv = start->lv();
    } else {
        Halvern::Log::e("找不到类型为{0}的段位1数据", mainConf.type());
    }
    // This reference holds to the end of the method only because nothing else is appended to
    // stageDatas meanwhile.
    AchievementStageData& record = stageDatas.emplace_back();
    BindDirtyChild(record);
    record.Init(mainConf.id(), stage, subStage, lv);
    // The result decides about indexing below; the lines are created either way, from the type
    // passed in.
    const bool isBound = record.BindConf();
    record.InitAchieves(mainConf.type());
    record.CheckAddHandler();
    record.SetDataDirty();
    SetDataDirty();
    // Indexed at once (with its lines), so StartAchievs starts a type added after the set-up;
    // one without its rank stays out, as at a load.
    if (isBound && !m_DataMap.contains(record.mainId)) {
        record.RefreshAchievesDataMap();
        m_DataMap.emplace(record.mainId, stageDatas.size() - 1);
    }
}

void AchievementStageDatas::StartAchievs() {
    // A record set up at its last rank has no listener, and neither do its lines listen.
    for (AchievementStageData& record : stageDatas) {
        // The address comparison rejects duplicates and records that could not be bound.
        if (GetAchieveRecorder(record.mainId) != &record || record.GetHandler() == nullptr) continue;
        record.GetHandler()->RegisterHandler(&record);
        record.StartAchievs();
    }
    SetDataDirty();
}

// The pointer is good until stageDatas grows, so don't keep it across AddNewAchievementMain.
AchievementStageData* AchievementStageDatas::GetAchieveRecorder(int mainId) {
    const auto it = m_DataMap.find(mainId);
    return it == m_DataMap.end() ? nullptr : &stageDatas[it->second];
}

}  // namespace Fenmark::Game
