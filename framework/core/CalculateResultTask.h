#pragma once

#include "framework/core/AbstractTask.h"

namespace Halvern {

class IThreadHandler;

// A task computed on one thread whose result goes back to another: a derived task
// computes in Execute, stores the result, calls SendResult, and reads the result in
// ProcessResult on the source handler's thread. The source handler is borrowed: the
// ThreadMgr handlers live for the whole run (the worker is joined at quit before the
// main-thread handler goes).
class CalculateResultTask : public AbstractTask {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread);

    void ProcessResult() override {}

    // Posts this task, inside a ResultTask, to the source handler; nothing without one.
    // The task must be owned by a shared_ptr (as every posted task is).
    void SendResult();

private:
    IThreadHandler* m_SourceThread;  // receives the result; may be null
};

}  // namespace Halvern
