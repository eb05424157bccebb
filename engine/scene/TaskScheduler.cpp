/*
 * Runs coroutines as tasks owned by behaviours. Start runs a body up to its first wait; the Begin
 * functions record what it waits for, and the two passes resume it once that is over. Bodies are
 * entered only through Resume, and End is where a task gives up its frame and its place in the
 * owner's count. Finished tasks stay in the list until a pass erases them.
 */
#include "engine/scene/TaskScheduler.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// Frame steps are floats summed in double: 60 steps of 1/60 may land a hair under
// 1 second. A wait counts as over within this margin.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

TaskScheduler::~TaskScheduler() { Clear(); }

// The owner must not be null. The state is linked to the promise and listed before the first
// Resume, because the body runs at once and may wait, or stop its owner's tasks. A body that never
// waits is already done when this returns.
std::shared_ptr<TaskState> TaskScheduler::Start(Behaviour* owner, Coroutine task, bool isNested) {
    auto state = std::make_shared<TaskState>();
    state->self = state;
    state->frame = task.Release();
    state->frame.promise().task = state.get();
    state->owner = owner;
    state->isNested = isNested;
    ++owner->m_TaskCount;
    m_Tasks.push_back(state);
    Resume(state);
    return state;
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& task) {
    // Resuming a coroutine that is running or finished is undefined behaviour.
    if (task->isDone || task->isRunning) return;
    // The old wait is cleared before resuming; clearing it afterwards would wipe the wait the body
    // has just set.
    task->wait = TaskState::Wait::kNone;
    task->condition = nullptr;
    task->awaited.reset();  // the awaiters keep their own reference to what they waited for
    task->isAwaitedNested = false;
    task->isRunning = true;
    task->frame.resume();
    task->isRunning = false;
    if (task->frame.done()) {
        // Copied out because End destroys the frame, and the promise with it. A body that asked
        // for its own stop but then ran to its end counts as finished, not stopped.
        std::exception_ptr error = task->frame.promise().error;
        if (error) {
            task->hasFailed = true;
            if (task->isNested) {
                task->error = error;  // the parent rethrows it where it awaited this task
            } else {
                World::LogException(error, World::DescribeHook(task->owner, "task"));
            }
        }
        End(task, false);
    } else if (task->isStopped) {
        End(task, true);  // stopped from inside its own body: dropped at its first wait
    }
}

void TaskScheduler::End(const std::shared_ptr<TaskState>& task, bool isStopped) {
    if (task->isDone) return;
    // Marked done and detached from its frame before anything is destroyed, so a destructor in the
    // body that stops this task again returns early instead of destroying the frame twice.
    task->isDone = true;
    task->isStopped = isStopped;
    if (task->owner) {
        --task->owner->m_TaskCount;
        task->owner = nullptr;
    }
    Coroutine::Handle frame = task->frame;
    task->frame = nullptr;
    task->condition = nullptr;
    // Only a nested task is stopped along with its parent; a task that was merely waited for runs
    // on.
    std::shared_ptr<TaskState> nested = task->isAwaitedNested ? task->awaited : nullptr;
    task->awaited.reset();
    if (frame) frame.destroy();  // locals of the body are destroyed here
    if (nested) Stop(nested);
    // A task that finished wakes its waiters now; those of a stopped task wake in
    // the next task pass, so nothing runs inside the teardown that stopped it.
    if (isStopped) return;
    auto waiters = task->waiters;
    for (const auto& weak : waiters) {
        std::shared_ptr<TaskState> waiter = weak.lock();
        // Entries in waiters aren't removed when a waiter moves on, so check that it still waits
        // for this very task.
        if (waiter && !waiter->isDone && waiter->wait == TaskState::Wait::kTask && waiter->awaited == task) {
            Resume(waiter);
        }
    }
}

void TaskScheduler::Stop(const std::shared_ptr<TaskState>& task) {
    if (!task || task->isDone) return;
    if (task->isRunning) {
        task->isStopped = true;  // ended by Resume once it suspends
        return;
    }
    End(task, true);
}

void TaskScheduler::StopAll(const Behaviour* owner) {
    // Collected first, because stopping a task runs destructors that may start others and
    // reallocate m_Tasks.
    std::vector<std::shared_ptr<TaskState>> owned;
    for (const auto& task : m_Tasks) {
        if (task->owner == owner && !task->isDone) owned.push_back(task);
    }
    for (const auto& task : owned) Stop(task);
}

void TaskScheduler::Clear() {
    std::vector<std::shared_ptr<TaskState>> tasks;
    // Emptied first, so code run by the destroyed frames can't disturb this loop.
    tasks.swap(m_Tasks);
    for (const auto& task : tasks) {
        task->isRunning = false;
        End(task, true);
    }
}

void TaskScheduler::BeginWait(TaskState& task, TaskState::Wait wait, double seconds) {
    task.wait = wait;
    task.waitFrame = Time::GetFrameCount();
    task.waitSeconds = seconds;
    if (wait == TaskState::Wait::kGameSeconds) task.waitStart = Time::GetTimeAsDouble();
    if (wait == TaskState::Wait::kRealSeconds) task.waitStart = Time::GetUnscaledTimeAsDouble();
    // Here waitFrame is the frame to wake in, not the one the wait began in. In frame 10 it is 10,
    // or 11 if the end-of-frame pass is already running.
    if (wait == TaskState::Wait::kEndOfFrame) {
        bool isTooLate = m_IsInEndOfFramePass || !World::Get().IsInFrame();
        task.waitFrame = Time::GetFrameCount() + (isTooLate ? 1 : 0);
    }
}

void TaskScheduler::BeginConditionWait(TaskState& task, TaskState::Wait wait, std::function<bool()> condition) {
    BeginWait(task, wait);
    task.condition = std::move(condition);
}

void TaskScheduler::BeginTaskWait(TaskState& task, const std::shared_ptr<TaskState>& awaited, bool isNested) {
    BeginWait(task, TaskState::Wait::kTask);
    // The waiter holds the awaited task strongly and is itself held weakly, so the pair forms no
    // ownership cycle.
    task.awaited = awaited;
    task.isAwaitedNested = isNested;
    awaited->waiters.push_back(task.self);
}

bool TaskScheduler::TestCondition(TaskState& task) {
    try {
        // An empty condition counts as false: kUntil then never ends, and kWhile ends at the first
        // test.
        bool holds = task.condition && task.condition();
        return task.wait == TaskState::Wait::kUntil ? holds : !holds;
    } catch (...) {
        World::LogException(std::current_exception(), World::DescribeHook(task.owner, "task wait condition"));
        task.hasFailed = true;
        return false;
    }
}

bool TaskScheduler::IsReady(TaskState& task) {
    const int frame = Time::GetFrameCount();
    switch (task.wait) {
        case TaskState::Wait::kNextFrame: return frame > task.waitFrame;
        // The frame test makes even a wait of 0 seconds last until a later frame. A 0.5 second
        // wait begun at 2.0 is over once 0.49999 seconds have passed.
        case TaskState::Wait::kGameSeconds:
            return frame > task.waitFrame &&
                   Time::GetTimeAsDouble() - task.waitStart >= task.waitSeconds - kTimeEpsilon;
        case TaskState::Wait::kRealSeconds:
            return frame > task.waitFrame &&
                   Time::GetUnscaledTimeAsDouble() - task.waitStart >= task.waitSeconds - kTimeEpsilon;
        case TaskState::Wait::kUntil:
        // No frame test here, so a condition that already holds can end the wait in the same
        // frame.
        case TaskState::Wait::kWhile: return TestCondition(task);
        case TaskState::Wait::kTask: return !task.awaited || task.awaited->isDone;
        // Left to EndOfFramePass.
        case TaskState::Wait::kEndOfFrame:
        case TaskState::Wait::kNone: return false;
    }
    return false;
}

void TaskScheduler::ResumePass() {
    const std::size_t count = m_Tasks.size();  // tasks started during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed and copied, since a resumed body may start tasks and reallocate the list.
        std::shared_ptr<TaskState> task = m_Tasks[i];
        if (task->isDone || task->isRunning || task->wait == TaskState::Wait::kEndOfFrame) continue;
        // Tasks of an owner about to be torn down stay suspended until its teardown.
        if (task->owner && task->owner->IsDestroyRequested()) continue;
        bool isReady = IsReady(*task);
        if (task->hasFailed && !task->isDone) {
            // Ended as finished rather than stopped, so its waiters wake at once.
            End(task, false);  // its wait condition threw
            continue;
        }
        if (isReady) Resume(task);
    }
    // Erased only after the loop, as removal would shift the indices.
    std::erase_if(m_Tasks, [](const auto& task) { return task->isDone; });
}

void TaskScheduler::EndOfFramePass() {
    // While set, BeginWait moves new end-of-frame waits to the next frame, so a body that loops on
    // them runs once per frame.
    m_IsInEndOfFramePass = true;
    const int frame = Time::GetFrameCount();
    const std::size_t count = m_Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TaskState> task = m_Tasks[i];
        if (task->isDone || task->isRunning || task->wait != TaskState::Wait::kEndOfFrame) continue;
        if (task->waitFrame > frame) continue;
        if (task->owner && task->owner->IsDestroyRequested()) continue;
        Resume(task);
    }
    m_IsInEndOfFramePass = false;
    std::erase_if(m_Tasks, [](const auto& task) { return task->isDone; });
}

int TaskScheduler::GetTaskCount() const {
    // Counts rather than taking the size, because ended tasks remain listed until the next pass.
    return static_cast<int>(std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& t) { return !t->isDone; }));
}

}  // namespace Engine
