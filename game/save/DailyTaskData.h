#pragma once

#include "framework/data/JsonFieldTable.h"
#include "game/save/ConfiguredTask.h"
#include "game/save/DailyTaskHandler.h"
#include "game/save/TaskGoHandler.h"
#include "game/tables/TDTaskConfigTable.h"

#include <memory>

namespace Fenmark::Game {

// One of the day's tasks, drawn from the task table: its progress, its row and, while it
// is not completed, its progress listener. Part of the daily task record; main thread.
// A copy carries the saved fields and the row, never the listener nor the go shortcut.
class DailyTaskData : public ConfiguredTask<TDTaskConfig> {
public:
    DailyTaskData() = default;
    DailyTaskData(const DailyTaskData& other) : ConfiguredTask(other) {}
    DailyTaskData& operator=(const DailyTaskData& other);
    DailyTaskData(DailyTaskData&& other) noexcept;
    DailyTaskData& operator=(DailyTaskData&& other) noexcept;
    ~DailyTaskData() override = default;

    // The row (kept for the run), its id, server id and goal.
    void BindConf(const TDTaskConfig* conf);
    // A task not yet completed gets a new progress listener (not listening until started)
    // and the go shortcut its row names; a completed one has neither.
    void CheckAddHandler();
    [[nodiscard]] DailyTaskHandler* GetHandler() const { return m_Handler.get(); }
    [[nodiscard]] TaskGoHandler* GetGoHandler() const { return m_GoHandler.get(); }
    // Runs the go shortcut with [the row's GoParams]; nothing without shortcut or row.
    void DoGoLogic();
    // The base addition; the report that completes the task removes its listener and sends
    // EventID::OnTaskRefreshSort.
    bool AddCurrent(int count) override;

    static const Halvern::JsonFieldTable<DailyTaskData>& JsonFields();

private:
    std::unique_ptr<DailyTaskHandler> m_Handler;
    std::unique_ptr<TaskGoHandler> m_GoHandler;  // absent when completed at binding or unknown
};

}  // namespace Fenmark::Game
