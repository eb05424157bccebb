#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

// Marks a task body that is a free function or a static member function. clang 14 cannot
// assemble such a coroutine when both its function-type check (-fsanitize=function) and
// coverage counters (the fuzz build) are on ("Cannot represent a difference across
// sections"); this leaves that one check out for it. Member functions need nothing.
#if defined(__clang__)
#define ENGINE_FREE_COROUTINE [[clang::no_sanitize("function")]]
#else
#define ENGINE_FREE_COROUTINE
#endif

namespace Engine {

struct TaskState;

// The return type of a per-frame task body: `Coroutine Blink() { ...; co_await
// WaitForSeconds(0.5f); ... }`. Nothing runs until a behaviour starts it with
// StartCoroutine; the behaviour then owns the task, which ends with it. Prefer
// member functions as bodies: a lambda's captures die with the lambda object.
class Coroutine {
public:
    struct promise_type {
        TaskState* task = nullptr;  // set when the task is started
        std::exception_ptr error;   // what escaped the body, handed to the task guard
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_Handle); }
    // Hands the frame over to the task scheduler.
    Handle Release() {
        Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }

    // `co_await Child();` inside a task runs Child as a nested task of the same
    // owner and resumes when it ends; an exception escaping Child is rethrown here.
    // Stopping the outer task stops the nested one.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Coroutine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

struct Coroutine::NestedAwaiter {
    Coroutine child;
    std::shared_ptr<TaskState> state;  // the nested task once started
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle outer);
    void await_resume();
};

inline Coroutine::NestedAwaiter Coroutine::operator co_await() && { return NestedAwaiter{std::move(*this), nullptr}; }

// --- what a task can wait for. Each resumes in the frame's task pass (after the
// update pass) unless noted; none resumes in the frame in which it was awaited.

// Resumes in the next frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Handle task) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time (scaled; stopped by time scale 0) have passed.
struct WaitForSeconds {
    float seconds = 0.f;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Handle task) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time (unscaled) have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Handle task) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checks it once per
// frame in the task pass and resumes when it holds. A condition that throws ends the task.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const;
    bool await_suspend(Coroutine::Handle task);
    void await_resume() const noexcept {}
};

// The opposite of WaitUntil: waits while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const;
    bool await_suspend(Coroutine::Handle task);
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after the late update pass (the next
// frame's end when awaited from the end-of-frame pass itself or between frames).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Handle task) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
