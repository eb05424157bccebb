/*
 * Runs a worker thread around a TaskLoop. Posts queue their work first and signal second, so the
 * woken worker finds it. Stop clears the running flag, wakes the worker and joins it.
 */
#include "framework/core/ThreadHandler.h"

#include "framework/core/Log.h"

#include <utility>

namespace Halvern {

ThreadHandler::ThreadHandler(std::string threadName) : m_ThreadName(std::move(threadName)) {
    // Started last, once every member the loop reads exists.
    m_Thread = std::thread(&ThreadHandler::LoopFunc, this);
}

ThreadHandler::~ThreadHandler() {
    Stop();
    // Only when the last owner let go on the worker itself, which cannot join itself.
    if (m_Thread.joinable()) m_Thread.detach();
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!m_IsRunning.load()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    m_TaskLoop.PostTask(std::move(task));
    m_ResetEvent.Set();
}

void ThreadHandler::PostAction(Run<> action) {
    if (!m_IsRunning.load()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    m_TaskLoop.PostAction(std::move(action));
    m_ResetEvent.Set();
}

void ThreadHandler::SetIsRunning(bool isRunning) {
    // Signals only on a real change, so a repeated Stop sets nothing.
    if (m_IsRunning.exchange(isRunning) != isRunning) m_ResetEvent.Set();
}

void ThreadHandler::Stop() {
    SetIsRunning(false);
    std::lock_guard<std::mutex> guard(m_JoinLock);
    // After the first join the thread is no longer joinable, so later calls return at once.
    if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id()) m_Thread.join();
}

void ThreadHandler::LoopFunc() {
    // Read only between passes: work still queued when the flag clears is not run.
    while (m_IsRunning.load()) {
        const bool ranActions = m_TaskLoop.OnceActionLoop();
        const bool ranTasks = m_TaskLoop.OnceTaskLoop();
        // Sleeps only after both queues came up empty; an unfinished task counts as work and is
        // retried at once.
        if (!ranActions && !ranTasks) m_ResetEvent.Wait();
    }
}

}  // namespace Halvern
