/*
 * Hands work posted by callers to one TaskLoop and runs it from the frame callback, while the quit
 * and destroy hooks pass the end of this handler on to ThreadMgr.
 */
#include "framework/core/MainThreadHandler.h"

#include "framework/core/ThreadMgr.h"

#include <utility>

namespace Halvern {

void MainThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) { m_TaskLoop.PostTask(std::move(task)); }

void MainThreadHandler::PostAction(Run<> action) { m_TaskLoop.PostAction(std::move(action)); }

void MainThreadHandler::Update() { m_TaskLoop.OnceLoop(); }

void MainThreadHandler::OnApplicationQuit() {
    // Asked first, so quitting without a thread manager skips the shutdown.
    if (ThreadMgr::HasInstance()) ThreadMgr::S().Shutdown();
}

void MainThreadHandler::OnDestroy() {
    if (ThreadMgr::HasInstance()) ThreadMgr::S().OnMainThreadHandlerDestroyed(this);
}

}  // namespace Halvern
