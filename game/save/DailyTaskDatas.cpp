/*
 * Draws the day's tasks for a level, binds them to their rows and starts their listeners. InitAll
 * stores only ids; RefreshDataMap adds rows, listeners and the index, and runs on first use if
 * nothing has bound the list yet.
 */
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
    // Remembered because the flag is cleared below; a list that was never bound is left for
    // StartTasks or GetTask to bind.
    const bool wasBound = m_IsBound;
    // The day changed while the tasks were counting: the old ones stop at once.
    if (wasBound) {
        for (const auto& [id, at] : m_DicTasks) {
            if (DailyTaskHandler* handler = lstTasks[at].GetHandler()) handler->UnRegisterHandler();
        }
    }
    // Cleared along with the list, since its positions would otherwise point at tasks that are
    // gone.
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
        // From here on task is moved from, so the code below works on kept.back(). For ids 3, 7,
        // 3, 9 with no row for 7, kept holds 3, 3, 9 and the index maps 3 to 0 and 9 to 2.
        kept.push_back(std::move(task));
        const auto [it, added] = m_DicTasks.try_emplace(kept.back().id, kept.size() - 1);
        // A second entry of one id is shown but never counts: only the first one listens.
        if (added) kept.back().CheckAddHandler();
    }
    lstTasks = std::move(kept);
    m_IsBound = true;
}

void DailyTaskDatas::StartTasks() {
    if (!m_IsBound) RefreshDataMap();
    // In list order: reports reach the tasks in the order they were drawn.
    for (DailyTaskData& task : lstTasks) {
        // Completed tasks have no listener after binding and are passed over.
        if (DailyTaskHandler* handler = task.GetHandler()) handler->RegisterHandler(&task);
    }
    SetDataDirty();
}

// The pointer is good until ResetTask or RefreshDataMap rebuilds the list.
DailyTaskData* DailyTaskDatas::GetTask(int id) {
    if (!m_IsBound) RefreshDataMap();
    const auto it = m_DicTasks.find(id);
    return it == m_DicTasks.end() ? nullptr : &lstTasks[it->second];
}

}  // namespace Fenmark::Game
