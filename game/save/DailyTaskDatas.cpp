#include "game/save/DailyTaskDatas.h"

#include "framework/core/Log.h"
#include "game/tables/TDTaskConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<DailyTaskDatas>& DailyTaskDatas::JsonFields() {
    static const Halvern::JsonFieldTable<DailyTaskDatas> table{
        HALVERN_JSON_FIELD(DailyTaskDatas, lstTasks),
    };
    return table;
}

void DailyTaskDatas::InitAll(int level) {
    for (const TDTaskConfig& row : TDTaskConfigTable::dataList()) {
        if (!row.CanAddToDailyTask(level)) continue;
        DailyTaskData& task = lstTasks.emplace_back();
        BindDirtyChild(task);
        task.id = row.id();
    }
    SetDataDirty();
}

void DailyTaskDatas::ResetTask(int level) {
    const bool wasBound = m_IsBound;
    m_DicTasks.clear();
    m_IsBound = false;
    lstTasks.clear();
    InitAll(level);
    if (wasBound) {
        RefreshDataMap();
        StartTasks();
    }
    SetDataDirty();
}

void DailyTaskDatas::RefreshDataMap() {
    m_DicTasks.clear();
    std::vector<DailyTaskData> kept;
    kept.reserve(lstTasks.size());
    for (DailyTaskData& task : lstTasks) {
        const TDTaskConfig* conf = TDTaskConfigTable::Find(task.id);
        if (conf == nullptr) {
            Halvern::Log::w("DailyTaskDatas: task {0} is no longer in the task table; it is dropped", task.id);
            SetDataDirty();
            continue;
        }
        BindDirtyChild(task);
        task.BindConf(conf);
        kept.push_back(std::move(task));
        m_DicTasks.try_emplace(kept.back().id, kept.size() - 1);
    }
    lstTasks = std::move(kept);
    m_IsBound = true;
}

void DailyTaskDatas::StartTasks() {
    if (!m_IsBound) RefreshDataMap();
    SetDataDirty();
}

DailyTaskData* DailyTaskDatas::GetTask(int id) {
    if (!m_IsBound) RefreshDataMap();
    const auto it = m_DicTasks.find(id);
    return it == m_DicTasks.end() ? nullptr : &lstTasks[it->second];
}

}  // namespace Fenmark::Game
