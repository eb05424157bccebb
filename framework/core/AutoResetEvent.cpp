/*
 * Passes one waiter per signal through a flag and a condition variable; several Sets before a Wait
 * merge into one.
 */
#include "framework/core/AutoResetEvent.h"

namespace Halvern {

void AutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        m_IsSignalled = true;
    }
    m_Condition.notify_one();
}

void AutoResetEvent::Wait() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Condition.wait(lock, [this] { return m_IsSignalled; });
    m_IsSignalled = false;
}

}  // namespace Halvern
