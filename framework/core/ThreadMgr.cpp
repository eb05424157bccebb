/*
 * Creates both handlers while the singleton is being built; afterwards the worker pointer stays
 * fixed, while the main-thread pointer is atomic because its component can go and be replaced.
 */
#include "framework/core/ThreadMgr.h"

#include "framework/core/MainThreadHandler.h"
#include "framework/core/ThreadHandler.h"

namespace Halvern {

ThreadMgr::ThreadMgr() = default;

// Defined here, where ThreadHandler is complete, as unique_ptr needs to delete it.
ThreadMgr::~ThreadMgr() = default;

void ThreadMgr::OnSingletonInit() {
    m_MainThread.store(MainThreadHandler::S(), std::memory_order_release);
    m_WorkThread = std::make_unique<ThreadHandler>(kWorkThreadName);
}

void ThreadMgr::Init() {
    if (m_MainThread.load(std::memory_order_acquire) == nullptr) {
        m_MainThread.store(MainThreadHandler::S(), std::memory_order_release);
    }
}

IThreadHandler* ThreadMgr::workThread() const { return m_WorkThread.get(); }

IThreadHandler* ThreadMgr::mainThread() const { return m_MainThread.load(std::memory_order_acquire); }

void ThreadMgr::Shutdown() {
    if (m_WorkThread) m_WorkThread->Stop();
}

void ThreadMgr::OnMainThreadHandlerDestroyed(MainThreadHandler* handler) {
    MainThreadHandler* expected = handler;
    // Clears the pointer only if it still names this handler, so a late notice from an old
    // component leaves its successor in place.
    m_MainThread.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

}  // namespace Halvern
