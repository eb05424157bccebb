/*
 * Runs the carried task's ProcessResult when executed; without a task it still returns true.
 */
#include "framework/core/ResultTask.h"

#include <utility>

namespace Halvern {

ResultTask::ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

bool ResultTask::Execute() {
    if (m_Task) m_Task->ProcessResult();
    return true;
}

}  // namespace Halvern
