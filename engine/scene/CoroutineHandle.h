#pragma once

#include "engine/scene/Coroutine.h"

#include <memory>

namespace Engine {

// A started per-frame task, as returned by Behaviour::StartCoroutine. Tells whether
// the task is still running and can be awaited from another task (`co_await handle;`
// resumes when the task ends, however it ends). Copies refer to the same task.
class CoroutineHandle {
public:
    CoroutineHandle() = default;

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_State); }
    [[nodiscard]] bool IsRunning() const;
    // Finished, failed or stopped; also true for an empty handle.
    [[nodiscard]] bool IsDone() const;
    // Ended by an exception that escaped its body.
    [[nodiscard]] bool HasFailed() const;
    // Ended by StopCoroutine, StopAllCoroutines or its owner's death or deactivation.
    [[nodiscard]] bool WasStopped() const;

    bool operator==(const CoroutineHandle& other) const { return m_State == other.m_State; }

    struct Awaiter {
        std::shared_ptr<TaskState> state;
        bool await_ready() const;
        bool await_suspend(Coroutine::Handle task);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{m_State}; }

private:
    friend class Behaviour;
    friend class TaskScheduler;
    explicit CoroutineHandle(std::shared_ptr<TaskState> state) : m_State(std::move(state)) {}
    std::shared_ptr<TaskState> m_State;
};

}  // namespace Engine
