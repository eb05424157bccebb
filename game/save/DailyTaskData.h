#pragma once

#include "framework/data/JsonFieldTable.h"
#include "game/save/ConfiguredTask.h"
#include "game/save/DailyTaskHandler.h"
#include "game/tables/TDTaskConfigTable.h"

#include <memory>

namespace Fenmark::Game {

// One of the day's tasks, drawn from the task table: its progress, its row and, while it
// is not completed, its progress listener. Part of the daily task record; main thread.
// A copy carries the saved fields and the row, never the listener.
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
    // A task not yet completed gets a new progress listener (not listening until started);
    // a completed one has none.
    void CheckAddHandler();
    [[nodiscard]] DailyTaskHandler* GetHandler() const { return m_Handler.get(); }
    // The base addition; the report that completes the task removes its listener and sends
    // EventID::OnTaskRefreshSort.
    bool AddCurrent(int count) override;

    static const Halvern::JsonFieldTable<DailyTaskData>& JsonFields();

private:
    std::unique_ptr<DailyTaskHandler> m_Handler;
};

}  // namespace Fenmark::Game
