#pragma once

#include "engine/scene/Coroutine.h"
#include "framework/core/Run.h"

namespace Halvern {

// A load that runs as a per-frame task of the resource manager. The body loads the
// resource and calls finishCallback once when it is done, however it ends.
class IFrameTask {
public:
    virtual ~IFrameTask() = default;
    virtual Engine::Coroutine StartFrameTask(Run<> finishCallback) = 0;
};

// Takes load tasks and runs them, a few at a time.
class IFrameTaskMgr {
public:
    virtual ~IFrameTaskMgr() = default;
    virtual void PostFrameTask(IFrameTask* task) = 0;
};

}  // namespace Halvern
