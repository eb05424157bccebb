#pragma once

#include "framework/core/Run.h"

#include <memory>

namespace Halvern {

class IThreadTask;

// A thread that takes work from any other thread: the main thread's handler or a worker.
class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;

    // Both callable from any thread; a null task or an empty action is refused with an error line.
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Run<> action) = 0;

protected:
    IThreadHandler() = default;
    IThreadHandler(const IThreadHandler&) = default;
    IThreadHandler& operator=(const IThreadHandler&) = default;
};

}  // namespace Halvern
