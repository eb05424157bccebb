/*
 * Answers questions about a started task from its shared state, and lets another task wait for its
 * end through the scheduler.
 */
#include "engine/scene/CoroutineHandle.h"

#include "engine/scene/TaskScheduler.h"
#include "engine/scene/World.h"

namespace Engine {

bool CoroutineHandle::IsRunning() const { return m_State && !m_State->isDone; }

bool CoroutineHandle::IsDone() const { return !m_State || m_State->isDone; }

bool CoroutineHandle::HasFailed() const { return m_State && m_State->hasFailed; }

// Needs both flags: a task stopped while it runs is marked at once but isn't done until its next
// wait.
bool CoroutineHandle::WasStopped() const { return m_State && m_State->isStopped && m_State->isDone; }

bool CoroutineHandle::Awaiter::await_ready() const { return !state || state->isDone; }

bool CoroutineHandle::Awaiter::await_suspend(Coroutine::Handle task) {
    TaskState* waiter = TaskScheduler::StateOf(task);
    if (!waiter) return false;
    if (waiter->isStopped) return true;
    if (state.get() == waiter) return false;  // a task can't wait for itself
    World::Get().GetTaskScheduler().BeginTaskWait(*waiter, state, false);
    return true;
}

}  // namespace Engine
