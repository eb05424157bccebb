#pragma once

#include "framework/core/Run.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Halvern {

class IThreadTask;

// A pair of queues (actions and tasks) that any thread posts into and one consuming
// thread drains in passes. Work runs in arrival order; work posted while a pass runs
// waits for the next pass. A failing action or task is logged and dropped and the pass
// goes on. The incoming lists are only touched under the lock; the working lists
// belong to the consumer; no work runs while the lock is held.
class TaskLoop {
public:
    // --- any thread
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(Run<> action);

    // --- consuming thread only: one pass each; true when there was work to run
    bool OnceActionLoop();
    // A task whose Execute returns false stays, ahead of newer tasks, for the next pass.
    bool OnceTaskLoop();
    // The action pass, then the task pass.
    bool OnceLoop();

private:
    std::mutex m_Lock;                                   // guards the two incoming lists
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;  // consumer's working list
    std::vector<Run<>> m_AddActionList;
    std::vector<Run<>> m_ActionList;                     // consumer's working list
    // Set under the lock with each post, so an idle pass costs one load and no lock.
    std::atomic<bool> m_HasAddedTask{false};
    std::atomic<bool> m_HasAddedAction{false};
};

}  // namespace Halvern
