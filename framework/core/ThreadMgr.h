#pragma once

#include "framework/core/TSingleton.h"

#include <atomic>
#include <memory>

namespace Halvern {

class IThreadHandler;
class MainThreadHandler;
class ThreadHandler;

// Owns the worker thread ("WorkThread") and finds the main thread's handler, so any
// thread can hand work to either. Must first be reached on the main thread during
// start-up (Init), since that creates the main-thread handler's scene component.
// The worker is stopped and joined when the application quits.
class ThreadMgr : public TSingleton<ThreadMgr> {
public:
    static constexpr const char* kWorkThreadName = "WorkThread";

    // --- handlers (any thread)
    // The worker; after Shutdown it refuses work with "Work Thread Not Start.".
    [[nodiscard]] IThreadHandler* workThread() const;
    // The main-thread handler; null once its component has been destroyed.
    [[nodiscard]] IThreadHandler* mainThread() const;

    // --- life
    // The start-up call, on the main thread: reaching S() creates both handlers; a later call
    // (a new world after a reset) finds or creates the main-thread handler again.
    void Init();
    // Stops the worker and waits for it; the main-thread handler calls it at quit.
    void Shutdown();

    void OnSingletonInit() override;
    ~ThreadMgr() override;

private:
    friend class TSingleton<ThreadMgr>;
    friend class MainThreadHandler;
    ThreadMgr();
    // The component tells its manager when it goes, so no thread posts into it afterwards.
    void OnMainThreadHandlerDestroyed(MainThreadHandler* handler);

    std::unique_ptr<ThreadHandler> m_WorkThread;             // set before the manager is published
    std::atomic<MainThreadHandler*> m_MainThread{nullptr};  // the component; the engine owns it
};

}  // namespace Halvern
