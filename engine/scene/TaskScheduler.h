#pragma once

#include "engine/scene/Coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

// One started task: its coroutine frame, its owner and what it waits for.
struct TaskState {
    enum class Wait { kNone, kNextFrame, kGameSeconds, kRealSeconds, kUntil, kWhile, kEndOfFrame, kTask };

    std::weak_ptr<TaskState> self;
    Coroutine::Handle frame;       // destroyed when the task ends
    Behaviour* owner = nullptr;    // cleared when the task ends; owners stop their tasks before dying
    Wait wait = Wait::kNone;
    int waitFrame = 0;             // frame count when the wait began (end of frame: frame to resume in)
    double waitStart = 0.0;        // clock value when a timed wait began
    double waitSeconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<TaskState> awaited;  // the task waited for (kTask)
    bool isAwaitedNested = false;        // awaited was started by `co_await Child()` and stops with this one
    std::vector<std::weak_ptr<TaskState>> waiters;  // tasks waiting for this one to end
    std::exception_ptr error;  // a nested task's escaped exception, rethrown in its parent
    bool isNested = false;     // hands its exception to the parent instead of logging it
    bool isRunning = false;
    bool isDone = false;
    bool isStopped = false;
    bool hasFailed = false;
};

// Runs the world's per-frame tasks: resumes the ones whose wait is over in the
// task pass and the end-of-frame pass, ends them with their owners, and guards
// every resumption. Owned by the World; main thread only.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // --- starting and stopping
    std::shared_ptr<TaskState> Start(Behaviour* owner, Coroutine task, bool isNested);
    void Stop(const std::shared_ptr<TaskState>& task);
    void StopAll(const Behaviour* owner);
    void Clear();  // World reset: frames are destroyed without running further

    // --- waits (from the awaitables)
    [[nodiscard]] static TaskState* StateOf(Coroutine::Handle frame) { return frame.promise().task; }
    void BeginWait(TaskState& task, TaskState::Wait wait, double seconds = 0.0);
    void BeginConditionWait(TaskState& task, TaskState::Wait wait, std::function<bool()> condition);
    void BeginTaskWait(TaskState& task, const std::shared_ptr<TaskState>& awaited, bool isNested);

    // --- passes (from the frame loop)
    void ResumePass();
    void EndOfFramePass();

    [[nodiscard]] int GetTaskCount() const;  // tasks not yet ended

private:
    void Resume(const std::shared_ptr<TaskState>& task);
    void End(const std::shared_ptr<TaskState>& task, bool isStopped);
    bool IsReady(TaskState& task);
    bool TestCondition(TaskState& task);

    std::vector<std::shared_ptr<TaskState>> m_Tasks;  // in start order; ended ones dropped after each pass
    bool m_IsInEndOfFramePass = false;
};

}  // namespace Engine
