#pragma once

#include "framework/core/AutoResetEvent.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/TaskLoop.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace Halvern {

// A worker thread that drains its own task loop whenever work is posted, and sleeps
// otherwise. The thread starts with the handler; Stop (or destruction) lets it finish
// its current pass and joins it. Posting is open to any thread.
class ThreadHandler : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;
    ThreadHandler(const ThreadHandler&) = delete;
    ThreadHandler& operator=(const ThreadHandler&) = delete;

    // --- work; refused with "Work Thread Not Start." once the worker is stopped
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    // --- running state
    [[nodiscard]] bool isRunning() const { return m_IsRunning.load(); }
    // False lets the worker finish its current pass and leave its loop; a stopped
    // worker is not started again.
    void SetIsRunning(bool isRunning);
    // Clears the running flag and waits for the worker thread to end. Not from the worker itself.
    void Stop();
    [[nodiscard]] const std::string& threadName() const { return m_ThreadName; }

private:
    void LoopFunc();

    std::thread m_Thread;
    std::string m_ThreadName;           // kept with the handler; the thread itself is not named
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning{true};
    AutoResetEvent m_ResetEvent;        // posts and running changes wake the worker
    std::mutex m_JoinLock;              // one joiner at a time
};

}  // namespace Halvern
