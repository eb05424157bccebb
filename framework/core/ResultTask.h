#pragma once

#include "framework/core/AbstractTask.h"

#include <memory>

namespace Halvern {

// Carries a finished task back to the thread that asked for it, where its
// ProcessResult runs. Made by CalculateResultTask::SendResult.
class ResultTask : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task);

    bool Execute() override;

private:
    std::shared_ptr<IThreadTask> m_Task;  // the task whose result this carries; may be null
};

}  // namespace Halvern
