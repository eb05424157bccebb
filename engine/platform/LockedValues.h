#pragma once

#include <mutex>
#include <utility>

namespace Engine {

// A plain struct of settings behind a lock, read and written field by field.
// Backs the static platform services (application, screen) whose values any
// thread may read.
template <class Values>
class LockedValues {
public:
    template <class T>
    [[nodiscard]] T Get(T Values::*field) const {
        std::lock_guard lock(m_Mutex);
        return m_Values.*field;
    }

    template <class T, class U>
    void Set(T Values::*field, U&& value) {
        std::lock_guard lock(m_Mutex);
        m_Values.*field = std::forward<U>(value);
    }

    // Runs `action(values)` under the lock and returns its result.
    template <class Action>
    decltype(auto) With(Action&& action) {
        std::lock_guard lock(m_Mutex);
        return std::forward<Action>(action)(m_Values);
    }

    void Reset() {
        std::lock_guard lock(m_Mutex);
        m_Values = Values{};
    }

private:
    mutable std::mutex m_Mutex;
    Values m_Values;
};

}  // namespace Engine
