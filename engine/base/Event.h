#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"

namespace Engine {

// A multicast list of listeners, called in the order they were added. Calling the
// event walks a snapshot: listeners added or removed by a listener take effect from
// the next call. An exception from a listener propagates and the rest of that call is
// skipped (callers that must not fail guard their listeners). Main thread; copies share
// their list until one of them changes it.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    // --- listeners
    // Appends the listener (also when it is already there); an empty one is ignored.
    void Add(Listener listener) {
        if (listener.IsEmpty()) return;
        Writable().push_back(std::move(listener));
    }
    template <class T, class M>
    void Add(T* object, M method) {
        Add(Listener(object, method));
    }
    // Removes the last occurrence of a listener equal to the given one; false when there is none.
    bool Remove(const Listener& listener) {
        if (!m_List) return false;
        for (size_t i = m_List->size(); i-- > 0;) {
            if ((*m_List)[i] == listener) {
                std::vector<Listener>& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <class T, class M>
    bool Remove(T* object, M method) {
        return Remove(Listener(object, method));
    }
    // Removes every member binding on that object; returns how many went.
    int RemoveTarget(const void* object) {
        if (!m_List || !object) return 0;
        std::vector<Listener>& list = Writable();
        return static_cast<int>(std::erase_if(list, [object](const Listener& l) { return l.Target() == object; }));
    }
    [[nodiscard]] bool Contains(const Listener& listener) const {
        if (!m_List) return false;
        for (const Listener& l : *m_List) {
            if (l == listener) return true;
        }
        return false;
    }
    template <class T, class M>
    [[nodiscard]] bool Contains(T* object, M method) const {
        return Contains(Listener(object, method));
    }
    void Clear() { m_List.reset(); }
    [[nodiscard]] int Count() const { return m_List ? static_cast<int>(m_List->size()) : 0; }
    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }

    // --- calling
    void operator()(Args... args) const {
        if (!m_List || m_List->empty()) return;
        std::shared_ptr<const std::vector<Listener>> snapshot = m_List;
        for (const Listener& listener : *snapshot) listener(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

private:
    // The list to change: a fresh copy while a call (or a copy of the event) still holds the current one.
    std::vector<Listener>& Writable() {
        if (!m_List) {
            m_List = std::make_shared<std::vector<Listener>>();
        } else if (m_List.use_count() > 1) {
            m_List = std::make_shared<std::vector<Listener>>(*m_List);
        }
        return *m_List;
    }

    std::shared_ptr<std::vector<Listener>> m_List;  // null until the first listener
};

}  // namespace Engine
