/*
 * Returns a computed task to its source handler: shared_from_this gives the posted ResultTask the
 * task itself, with shared ownership, not a copy.
 */
#include "framework/core/CalculateResultTask.h"

#include "framework/core/IThreadHandler.h"
#include "framework/core/ResultTask.h"

namespace Halvern {

CalculateResultTask::CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

void CalculateResultTask::SendResult() {
    if (m_SourceThread == nullptr) return;
    m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

}  // namespace Halvern
