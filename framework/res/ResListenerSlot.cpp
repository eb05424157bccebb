/*
 * Stores listeners in order and hands the whole batch to a Firing on the stack when told. Firings
 * of one slot are linked through outer, so Remove and Clear can also reach listeners that a
 * running or nested firing has yet to call.
 */
#include "framework/res/ResListenerSlot.h"

#include "framework/core/ERunner.h"

#include <algorithm>

namespace Halvern {

namespace {

// Position of the last occurrence of listener in [from, end), or end.
std::vector<ResListener>::iterator FindLast(std::vector<ResListener>& list, std::size_t from, const ResListener& listener) {
    for (std::size_t i = list.size(); i > from; --i) {
        if (list[i - 1] == listener) return list.begin() + static_cast<std::ptrdiff_t>(i - 1);
    }
    return list.end();
}

}  // namespace

void ResListenerSlot::Add(const ResListener& listener) {
    if (listener.IsEmpty()) return;
    m_List.push_back(listener);
}

bool ResListenerSlot::Remove(const ResListener& listener) {
    if (listener.IsEmpty()) return false;
    auto it = FindLast(m_List, 0, listener);
    if (it != m_List.end()) {
        m_List.erase(it);
        return true;
    }
    // Not stored any more: perhaps waiting in a firing that has not reached it yet.
    for (Firing* f = m_Firing; f; f = f->outer) {
        // The search starts at next, so a listener already called is not found and Remove answers
        // false for it.
        auto pending = FindLast(f->list, f->next, listener);
        if (pending != f->list.end()) {
            f->list.erase(pending);
            return true;
        }
    }
    return false;
}

void ResListenerSlot::Clear() {
    m_List.clear();
    // Cuts off the uncalled tail. With five listeners and next at 2, two remain and the firing
    // loop ends.
    for (Firing* f = m_Firing; f; f = f->outer) f->list.resize(f->next);
}

void ResListenerSlot::FireAndClear(bool success, IRes* res) {
    if (m_List.empty()) return;
    Firing firing;
    firing.list.swap(m_List);
    firing.outer = m_Firing;
    m_Firing = &firing;
    while (firing.next < firing.list.size()) {
        // Copied, and next moved on, before the call, because the listener may shrink this list
        // through Remove or Clear.
        const ResListener listener = firing.list[firing.next++];
        ERunner::Run(listener, success, res);
    }
    m_Firing = firing.outer;
}

}  // namespace Halvern
