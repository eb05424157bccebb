#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "framework/core/Run.h"

namespace Halvern {

// Calls a callback inside a guard: a failure is logged (or handed out) and turned into a
// false result instead of leaving the panel stack, timer or frame half-done. Callbacks that
// throw stop at this boundary; the state they left behind is theirs. Stateless; any thread.
//
// Two forms per callback type: the plain form logs the failure as an exception entry; the
// form with an exception_ptr first stores the failure there and logs nothing (the pointer
// is cleared on success). A missing callback counts as a failure (NullReferenceException).
class ERunner {
public:
    ERunner() = delete;

    // --- Run<>, Run<T>, Run<T1, T2> (and longer lists): true when every callback ran to its end
    template <class... A>
    static bool Run(const Halvern::Run<A...>& fun, std::type_identity_t<A>... args) {
        return Guard([&] { fun(args...); });
    }
    template <class... A>
    static bool Run(std::exception_ptr& exception, const Halvern::Run<A...>& fun, std::type_identity_t<A>... args) {
        return Guard(exception, [&] { fun(args...); });
    }

    // --- the standard three-argument action
    template <class T1, class T2, class T3>
    static bool Run(const std::function<void(T1, T2, T3)>& fun, std::type_identity_t<T1> a, std::type_identity_t<T2> b,
                    std::type_identity_t<T3> c) {
        return Guard([&] { CallAction(fun, a, b, c); });
    }
    template <class T1, class T2, class T3>
    static bool Run(std::exception_ptr& exception, const std::function<void(T1, T2, T3)>& fun, std::type_identity_t<T1> a,
                    std::type_identity_t<T2> b, std::type_identity_t<T3> c) {
        return Guard(exception, [&] { CallAction(fun, a, b, c); });
    }

private:
    template <class F>
    static bool Guard(F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            LogFailure(e);
        } catch (...) {
            LogUnknownFailure();
        }
        return false;
    }
    template <class F>
    static bool Guard(std::exception_ptr& exception, F&& call) {
        exception = nullptr;
        try {
            call();
            return true;
        } catch (...) {
            exception = std::current_exception();
        }
        return false;
    }
    template <class T1, class T2, class T3>
    static void CallAction(const std::function<void(T1, T2, T3)>& fun, T1& a, T2& b, T3& c) {
        if (!fun) ThrowNullCallback();
        fun(a, b, c);
    }

    static void LogFailure(const std::exception& e);
    static void LogUnknownFailure();
    [[noreturn]] static void ThrowNullCallback();
};

}  // namespace Halvern
