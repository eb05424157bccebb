#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Halvern {

// The own thread of an outside SDK's stand-in: runs posted answers in due order (equal times
// in posting order), one at a time, so the game meets its callbacks off the main thread as it
// would on a phone. Any thread may post; the thread stops when the object dies.
class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void Post(int delayMs, std::function<void()> task);
    // Waits until every task due within a second has run; false on time-out.
    bool WaitForAnswers(std::chrono::milliseconds timeout);
    // Drops the tasks not yet started.
    void Clear();
    [[nodiscard]] bool IsThisThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::multimap<Clock::time_point, std::function<void()>> m_Tasks;
    bool m_IsRunning = false;
    bool m_IsStopping = false;
    std::thread m_Thread;  // last: starts once the rest is ready
};

}  // namespace Halvern
