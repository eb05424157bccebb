#pragma once

#include "engine/base/Event.h"

#include <exception>
#include <string_view>

namespace Engine {

// Logs an exception that escaped a UI event's listeners.
void ReportUIListenerException(std::exception_ptr error, std::string_view eventName);

// The listener list of a control's event (a button's onClick, a toggle's
// onValueChanged), with the names panels use. Listeners run in the order they were
// added; listeners added or removed while it runs take effect from the next call.
// A listener that throws ends that call: the exception is logged and the control
// goes on. Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = typename Event<Args...>::Listener;

    explicit UIEvent(std::string_view name = "UIEvent") : m_Name(name) {}

    // --- listeners
    void AddListener(Listener listener) { m_Event.Add(std::move(listener)); }
    template <class T, class M>
    void AddListener(T* object, M method) {
        m_Event.Add(object, method);
    }
    // Removes the last listener equal to this one; false when there is none.
    bool RemoveListener(const Listener& listener) { return m_Event.Remove(listener); }
    template <class T, class M>
    bool RemoveListener(T* object, M method) {
        return m_Event.Remove(object, method);
    }
    void RemoveAllListeners() { m_Event.Clear(); }
    [[nodiscard]] int GetListenerCount() const { return m_Event.Count(); }

    // --- calling
    void Invoke(Args... args) const {
        try {
            m_Event(args...);
        } catch (...) {
            ReportUIListenerException(std::current_exception(), m_Name);
        }
    }

private:
    std::string_view m_Name;  // for the log; always a literal
    Event<Args...> m_Event;
};

}  // namespace Engine
