#pragma once

#include <mutex>
#include <string_view>

#include "framework/core/FrameOrder.h"
#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"

namespace Halvern {

// The per-frame hook for code that is not a scene component: callbacks added to onUpdate
// run once per frame, in the order they were added, each in a guard of its own, so one
// failing callback (logged) does not keep the others from running. Lives on
// "[App]/AppLoopMgr". Callbacks may be added and removed from any thread; they run on the
// main thread.
class AppLoopMgr : public TComponentSingleton<AppLoopMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kAppLoopMgr;
    static constexpr int kExecutionOrder = FrameOrder::kAppLoop;

    // A callback list that any thread may change while the main thread calls it.
    class UpdateEvent {
    public:
        // Appends the callback.
        void Add(const Run<>& callback);
        // Takes out its last occurrence.
        void Remove(const Run<>& callback);
        UpdateEvent& operator+=(const Run<>& callback) {
            Add(callback);
            return *this;
        }
        UpdateEvent& operator-=(const Run<>& callback) {
            Remove(callback);
            return *this;
        }
        [[nodiscard]] bool Contains(const Run<>& callback) const;
        [[nodiscard]] int Count() const;
        // Calls a copy of the current list, each callback in its own guard. A callback added
        // during the call waits for the next one; one removed before its turn does not run.
        void InvokeGuarded() const;

    private:
        mutable std::mutex m_Mutex;
        Run<> m_List;
    };

    UpdateEvent onUpdate;

protected:
    void Update() override;
};

}  // namespace Halvern
