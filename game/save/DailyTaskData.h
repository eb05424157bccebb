#pragma once

#include "framework/data/JsonFieldTable.h"
#include "game/save/ConfiguredTask.h"
#include "game/tables/TDTaskConfigTable.h"

namespace Fenmark::Game {

// One of the day's tasks, drawn from the task table: its progress and its row. Part of the
// daily task record; main thread.
class DailyTaskData : public ConfiguredTask<TDTaskConfig> {
public:
    // The row (kept for the run), its id, server id and goal.
    void BindConf(const TDTaskConfig* conf);
    // The base addition; a task it completes sends EventID::OnTaskRefreshSort.
    bool AddCurrent(int count) override;

    static const Halvern::JsonFieldTable<DailyTaskData>& JsonFields();
};

}  // namespace Fenmark::Game
