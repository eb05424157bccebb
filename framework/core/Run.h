#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Exceptions.h"

namespace Halvern {

// The framework's callback type: a list of callbacks with no result, run in the order
// they were combined. Run<> takes no argument, Run<T> one, Run<T1, T2> two.
//
// Each callback is an Engine::Delegate, so it has an identity: a Run made from a member
// function is equal to every other Run made from the same object and member function, one
// made from a plain function to every other made from that function, a keyed lambda to
// every other with the same key, so a listener can be removed again without keeping the
// Run it was added with. Any other callable (a lambda) is the same callback as its copies only.
//
// A value type; not thread-safe (owners that take callbacks from several threads lock).
template <class... Args>
class Run {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    Run() = default;
    Run(std::nullptr_t) {}  // NOLINT: a missing callback, as in `Run<> r = nullptr;`
    // One callback with the identity rules of Engine::Delegate (plain function, member of an
    // object, keyed lambda, any other callable). An empty delegate gives a missing callback.
    Run(Listener listener) {  // NOLINT: implicit, callbacks are passed as delegates
        if (!listener.IsEmpty()) m_List.push_back(std::move(listener));
    }
    Run(void (*function)(Args...)) : Run(Listener(function)) {}  // NOLINT: implicit, by function name

    // A lambda or other callable object; a new callback each time (equal to its copies only).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Run> && !std::is_same_v<std::remove_cvref_t<F>, Listener> &&
                 !std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::decay_t<F>&, Args&...>)
    Run(F&& callable) : Run(Listener(std::forward<F>(callable))) {}  // NOLINT: implicit, lambdas go where a Run is asked for

    // A member function of an object that the caller keeps alive while the Run may be called
    // (and removes before the object dies). A null object fails when called.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Run(T* target, void (C::*method)(Args...)) : Run(Listener(target, method)) {}
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Run(const T* target, void (C::*method)(Args...) const) : Run(Listener(target, method)) {}

    // A lambda that can be removed again through an equal key (usually its owner and a tag).
    template <class F>
    static Run FromLambda(Engine::DelegateKey key, F&& callable) {
        return Run(Listener::FromLambda(key, std::forward<F>(callable)));
    }

    // --- state
    [[nodiscard]] bool IsEmpty() const { return m_List.empty(); }
    explicit operator bool() const { return !m_List.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(m_List.size()); }
    // Each callback as a Run of its own, in calling order.
    [[nodiscard]] std::vector<Run> GetInvocationList() const {
        std::vector<Run> list;
        list.reserve(m_List.size());
        for (const Listener& l : m_List) list.emplace_back(l);
        return list;
    }

    // --- calling
    // Calls every callback in order; a failure stops the rest. Calling a missing (empty)
    // callback throws NullReferenceException, which the guards log like any failure.
    // Callbacks that change this Run while it runs do not change the current call.
    void operator()(Args... args) const {
        if (m_List.empty()) throw Engine::NullReferenceException("callback is null");
        if (m_List.size() == 1) {
            const Listener only = m_List.front();
            only(args...);
            return;
        }
        const std::vector<Listener> snapshot = m_List;
        for (const Listener& l : snapshot) l(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

    // --- combining
    // Appends the callbacks of `other`.
    Run& operator+=(const Run& other) {
        m_List.insert(m_List.end(), other.m_List.begin(), other.m_List.end());
        return *this;
    }
    // Takes out the last occurrence of `other`'s callbacks as a whole (in order); nothing
    // when they do not occur.
    Run& operator-=(const Run& other) {
        const std::size_t start = FindLast(other);
        if (start != kNotFound) {
            m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(start),
                         m_List.begin() + static_cast<std::ptrdiff_t>(start + other.m_List.size()));
        }
        return *this;
    }
    // True when `other`'s callbacks occur here, as a whole and in order.
    [[nodiscard]] bool Contains(const Run& other) const { return FindLast(other) != kNotFound; }
    friend Run operator+(Run a, const Run& b) { return a += b; }
    friend Run operator-(Run a, const Run& b) { return a -= b; }

    // Same callbacks in the same order.
    friend bool operator==(const Run& a, const Run& b) { return a.m_List == b.m_List; }
    friend bool operator==(const Run& a, std::nullptr_t) { return a.IsEmpty(); }

private:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    // Start of the last occurrence of other's list in this one.
    [[nodiscard]] std::size_t FindLast(const Run& other) const {
        const std::size_t n = other.m_List.size();
        if (n == 0 || n > m_List.size()) return kNotFound;
        for (std::size_t start = m_List.size() - n + 1; start-- > 0;) {
            if (std::equal(other.m_List.begin(), other.m_List.end(), m_List.begin() + static_cast<std::ptrdiff_t>(start))) {
                return start;
            }
        }
        return kNotFound;
    }

    std::vector<Listener> m_List;  // calling order
};

}  // namespace Halvern
