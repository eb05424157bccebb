#pragma once

#include <condition_variable>
#include <mutex>

namespace Halvern {

// A wake-up signal that lets one waiter through per Set and then closes again.
// A Set with nobody waiting is kept, so the next Wait returns at once. Any thread.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initialState = false) : m_IsSignalled(initialState) {}

    void Set();
    // Blocks until signalled, then clears the signal.
    void Wait();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    bool m_IsSignalled;  // guarded by m_Mutex
};

}  // namespace Halvern
