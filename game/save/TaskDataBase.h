#pragma once

#include "framework/data/DataDirtyHandler.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/GameEnums.h"

#include <string>

namespace Fenmark::Game {

// The saved entry of a daily task or an achievement: progress toward a goal, completed and
// claimed. Each kind lists these members first in its own JSON field table. Main thread.
class TaskDataBase : public Halvern::DataDirtyHandler {
public:
    int id = 0;
    std::string portId;  // the row's server id
    int current = 0;     // progress so far; may pass the goal
    int goal = 0;        // 0 until bound to its row
    bool completed = false;
    bool rewarded = false;

    virtual ~TaskDataBase() = default;

    // --- texts of the row (empty in the base)
    [[nodiscard]] virtual std::string GetTitle() const { return {}; }
    [[nodiscard]] virtual std::string GetDes() const { return {}; }
    // Not completed, not claimed, no progress.
    virtual void ResetData();
    [[nodiscard]] virtual float GetCurProgress() const;
    // Adds progress (a count of 0 changes nothing); true only when this call completed the
    // entry. Progress stops at the largest 32-bit value.
    virtual bool AddCurrent(int count);
    // Completed with the progress at the goal; sends nothing.
    virtual void Complete();
    // Records the claim of a completed entry (the caller grants the reward items); false
    // when not completed.
    virtual bool GetReward();
    // EventID::OnTaskRewardGet with (portId) when completed.
    virtual void RequestReward();
    [[nodiscard]] virtual Enum_TaskType GetTaskType() const { return Enum_TaskType::None; }
    [[nodiscard]] virtual Enum_TaskSubType GetSubType() const { return Enum_TaskSubType::None; }
    [[nodiscard]] virtual int GetTaskParam() const { return -1; }

    // Announces a reward waiting to be claimed (EventID::OnTaskRedPoint with true, and the
    // bottom menu's red dot).
    void CheckTaskState();
    [[nodiscard]] bool CanReward() const { return completed && !rewarded; }

protected:
    TaskDataBase() = default;
    TaskDataBase(const TaskDataBase&) = default;
    TaskDataBase& operator=(const TaskDataBase&) = default;
    TaskDataBase(TaskDataBase&&) = default;
    TaskDataBase& operator=(TaskDataBase&&) = default;
};

}  // namespace Fenmark::Game
