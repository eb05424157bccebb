/*
 * Runs delayed tasks one at a time on its own thread, from a map sorted by due time and guarded by
 * one mutex. A single condition variable wakes the loop for new tasks or shutdown, and wakes
 * waiters when a task ends.
 */
#include "services/standins/SdkThread.h"

#include <algorithm>

namespace Halvern {

SdkThread::SdkThread() : m_Thread([this] { Loop(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void SdkThread::Post(int delayMs, std::function<void()> task) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_IsStopping) return;
        m_Tasks.emplace(Clock::now() + std::chrono::milliseconds(std::max(0, delayMs)), std::move(task));
    }
    m_Changed.notify_all();
}

bool SdkThread::WaitForAnswers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [this] {
        // A task due in 3 seconds does not hold the wait; one due in half a second does.
        return !m_IsRunning && (m_Tasks.empty() || m_Tasks.begin()->first > Clock::now() + std::chrono::seconds(1));
    });
}

void SdkThread::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Tasks.clear();
}

void SdkThread::Loop() {
    std::unique_lock lock(m_Mutex);
    while (!m_IsStopping) {
        if (m_Tasks.empty()) {
            m_Changed.wait(lock);
            continue;
        }
        const auto due = m_Tasks.begin()->first;
        if (due > Clock::now()) {
            // An earlier task posted meanwhile wakes this wait, and the loop looks at the front
            // again.
            m_Changed.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(m_Tasks.begin()->second);
        m_Tasks.erase(m_Tasks.begin());
        m_IsRunning = true;
        // Released so that the task itself can post more.
        lock.unlock();
        task();
        lock.lock();
        m_IsRunning = false;
        m_Changed.notify_all();
    }
}

}  // namespace Halvern
