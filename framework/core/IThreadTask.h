#pragma once

#include <memory>

namespace Halvern {

// A unit of work posted to a task loop. Posted as a shared_ptr: a task that sends
// its result back travels on inside the ResultTask that carries it.
class IThreadTask : public std::enable_shared_from_this<IThreadTask> {
public:
    virtual ~IThreadTask() = default;

    // Does the work on the consuming thread; true when finished (the loop drops it),
    // false to be executed again in the loop's next pass.
    virtual bool Execute() = 0;
    // Hands the result over; called by a ResultTask on the thread that asked for it.
    virtual void ProcessResult() = 0;

protected:
    IThreadTask() = default;
    IThreadTask(const IThreadTask&) = default;
    IThreadTask& operator=(const IThreadTask&) = default;
};

}  // namespace Halvern
