#pragma once

#include "framework/core/FrameOrder.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/core/TaskLoop.h"

#include <string_view>

namespace Halvern {

// The main thread's task loop: any thread posts actions and tasks, and the component
// runs one pass of them each frame, in arrival order. Work posted during a pass (also
// from the main thread) runs in the next frame. Sits beside AppLoopMgr.
class MainThreadHandler : public TComponentSingleton<MainThreadHandler>, public IThreadHandler {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kMainThreadHandler;  // "[App]/AppLoopMgr"
    static constexpr int kExecutionOrder = FrameOrder::kMainThreadHandler;

    // --- any thread
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    void Dump() {}

protected:
    void Update() override;
    // Stops and joins the worker, whose results would otherwise land in a dying handler.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    TaskLoop m_TaskLoop;
};

}  // namespace Halvern
