#include "framework/core/TaskLoop.h"

#include "framework/core/ERunner.h"
#include "framework/core/IThreadTask.h"
#include "framework/core/Log.h"

#include <exception>
#include <utility>

namespace Halvern {

namespace {

// Moves everything posted so far behind the working list, in posting order.
template <class T>
void TakeIncoming(std::mutex& lock, std::atomic<bool>& hasAdded, std::vector<T>& incoming, std::vector<T>& working) {
    if (!hasAdded.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(lock);
    if (working.empty()) {
        working.swap(incoming);  // the common case: no copy, and the buffers are reused
    } else {
        working.insert(working.end(), std::make_move_iterator(incoming.begin()), std::make_move_iterator(incoming.end()));
        incoming.clear();
    }
    hasAdded.store(false, std::memory_order_relaxed);
}

// A task's Execute inside the guard; a failing task counts as finished so it is dropped.
bool ExecuteGuarded(IThreadTask& task) {
    bool isDone = true;
    const bool ran = ERunner::Run(Run<>([&task, &isDone] { isDone = task.Execute(); }));
    return !ran || isDone;
}

}  // namespace

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!task) {
        Log::e("TaskLoop: refused a null task");
        return;
    }
    std::lock_guard<std::mutex> guard(m_Lock);
    m_AddTaskList.push_back(std::move(task));
    m_HasAddedTask.store(true, std::memory_order_release);
}

void TaskLoop::PostAction(Run<> action) {
    if (action.IsEmpty()) {
        Log::e("TaskLoop: refused a null action");
        return;
    }
    std::lock_guard<std::mutex> guard(m_Lock);
    m_AddActionList.push_back(std::move(action));
    m_HasAddedAction.store(true, std::memory_order_release);
}

bool TaskLoop::OnceActionLoop() {
    TakeIncoming(m_Lock, m_HasAddedAction, m_AddActionList, m_ActionList);
    if (m_ActionList.empty()) return false;
    // The batch is detached first, so an action that drains this loop again cannot
    // run the same entries twice.
    std::vector<Run<>> batch;
    batch.swap(m_ActionList);
    for (const Run<>& action : batch) ERunner::Run(action);
    batch.clear();
    if (m_ActionList.empty()) m_ActionList.swap(batch);  // keep the buffer for the next pass
    return true;
}

bool TaskLoop::OnceTaskLoop() {
    TakeIncoming(m_Lock, m_HasAddedTask, m_AddTaskList, m_TaskList);
    if (m_TaskList.empty()) return false;
    std::vector<std::shared_ptr<IThreadTask>> batch;
    batch.swap(m_TaskList);
    std::vector<std::shared_ptr<IThreadTask>> kept;
    for (std::shared_ptr<IThreadTask>& task : batch) {
        if (!ExecuteGuarded(*task)) kept.push_back(std::move(task));
    }
    // Unfinished tasks go ahead of anything a nested pass may have left behind.
    kept.insert(kept.end(), std::make_move_iterator(m_TaskList.begin()), std::make_move_iterator(m_TaskList.end()));
    m_TaskList = std::move(kept);
    return true;
}

bool TaskLoop::OnceLoop() {
    const bool ranActions = OnceActionLoop();
    const bool ranTasks = OnceTaskLoop();
    return ranActions || ranTasks;
}

}  // namespace Halvern
