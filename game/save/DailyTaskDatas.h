#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "framework/data/JsonFieldTable.h"
#include "game/save/DailyTaskData.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Fenmark::Game {

// The day's tasks: the open rows of the task table for the player's level, drawn afresh
// each day. A sub-record of the save; main thread.
class DailyTaskDatas : public Halvern::DataDirtyHandler {
public:
    std::vector<DailyTaskData> lstTasks;  // in drawing order

    // --- the day's list
    // Appends a task for every open row whose level range holds the level, in table order.
    void InitAll(int level);
    // Replaces the day's tasks with a new draw for the level; tasks already bound this run
    // are bound again at once.
    void ResetTask(int level);

    // --- binding (every load)
    // Binds each task to its row (goal and server id follow the table), gives the ones not
    // completed a listener and indexes them by id. A task whose row left the table is
    // dropped with one warning (a daily task is worth a day); the others bind as usual.
    void RefreshDataMap();
    // Binds the tasks when that has not happened yet, then every task not yet completed
    // counts the reports of its kind; marks the save dirty.
    void StartTasks();
    [[nodiscard]] bool IsBound() const { return m_IsBound; }
    // The task of that id, or nullptr (binds first when needed).
    [[nodiscard]] DailyTaskData* GetTask(int id);

    static const Halvern::JsonFieldTable<DailyTaskDatas>& JsonFields();

private:
    std::unordered_map<int, std::size_t> m_DicTasks;  // task id -> position in lstTasks
    bool m_IsBound = false;                            // m_DicTasks is built
};

}  // namespace Fenmark::Game
