/*
 * Wraps a platform answer in a guarded task and posts it to the main thread's handler.
 */
#include "services/sdk/MainThreadRelay.h"

#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"

#include <memory>
#include <string>

namespace Halvern {

void RelayToMainThread(std::string_view what, std::function<void()> action) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("{0}: no main thread to take the platform's answer; dropped", what);
        return;
    }
    // The name is copied into a string because the view may no longer be valid when the task runs.
    mainThread->PostAction(Run<>([name = std::string(what), action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& e) {
            Log::e(e, name);
        }
    }));
}

}  // namespace Halvern
