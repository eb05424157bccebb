/*
 * Turns each co_await in a task body into a wait held by the world's task scheduler. An awaiter
 * looks up the TaskState behind the suspended frame and registers the wait on it; await_suspend
 * then returns true to stay suspended or false to go straight on. A nested coroutine is started as
 * a task of its own, and its parent waits for that task.
 */
#include "engine/scene/Coroutine.h"

#include "engine/scene/TaskScheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

TaskScheduler& Scheduler() { return World::Get().GetTaskScheduler(); }

// A task stopped while it runs suspends at its next wait and is dropped there.
bool SuspendFor(Coroutine::Handle frame, TaskState::Wait wait, double seconds = 0.0) {
    TaskState* task = TaskScheduler::StateOf(frame);
    if (!task) return false;
    if (!task->isStopped) Scheduler().BeginWait(*task, wait, seconds);
    return true;
}

bool SuspendOn(Coroutine::Handle frame, TaskState::Wait wait, std::function<bool()> condition) {
    TaskState* task = TaskScheduler::StateOf(frame);
    if (!task) return false;
    if (!task->isStopped) Scheduler().BeginConditionWait(*task, wait, std::move(condition));
    return true;
}

}  // namespace

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (m_Handle) m_Handle.destroy();  // never started
}

bool Coroutine::NestedAwaiter::await_suspend(Handle outer) {
    TaskState* parent = TaskScheduler::StateOf(outer);
    // A stopped parent stays suspended here. With no state, no owner or an empty child, the await
    // falls through and no child is started.
    if (!parent || !parent->owner || parent->isStopped || !child.IsValid()) return parent && parent->isStopped;
    state = Scheduler().Start(parent->owner, std::move(child), true);
    if (parent->isStopped) return true;  // the child ended the owner
    if (state->isDone) return false;     // finished without waiting: go straight on
    Scheduler().BeginTaskWait(*parent, state, true);
    return true;
}

void Coroutine::NestedAwaiter::await_resume() {
    if (state && state->error) {
        // Taken out of the shared state first, so the state doesn't keep the exception alive after
        // the rethrow.
        std::exception_ptr error = state->error;
        state->error = nullptr;
        std::rethrow_exception(error);
    }
}

bool WaitForNextFrame::await_suspend(Coroutine::Handle task) const {
    return SuspendFor(task, TaskState::Wait::kNextFrame);
}

bool WaitForSeconds::await_suspend(Coroutine::Handle task) const {
    return SuspendFor(task, TaskState::Wait::kGameSeconds, seconds);
}

bool WaitForSecondsRealtime::await_suspend(Coroutine::Handle task) const {
    return SuspendFor(task, TaskState::Wait::kRealSeconds, seconds);
}

bool WaitUntil::await_ready() const { return condition && condition(); }

bool WaitUntil::await_suspend(Coroutine::Handle task) {
    return SuspendOn(task, TaskState::Wait::kUntil, std::move(condition));
}

// An empty condition counts as no longer holding, so the task goes on without suspending.
bool WaitWhile::await_ready() const { return !condition || !condition(); }

bool WaitWhile::await_suspend(Coroutine::Handle task) {
    return SuspendOn(task, TaskState::Wait::kWhile, std::move(condition));
}

bool WaitForEndOfFrame::await_suspend(Coroutine::Handle task) const {
    return SuspendFor(task, TaskState::Wait::kEndOfFrame);
}

}  // namespace Engine
