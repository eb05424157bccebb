#pragma once

#include "framework/core/SCLinkedList.h"

#include <memory>
#include <utility>

namespace Halvern {

// A stack on an SCLinkedList: push and pop at the list's head. Not thread-safe.
template <typename T>
class SCStack {
public:
    void Push(T data) {
        if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
        m_List->InsertHead(std::move(data));
    }
    // The top element, removed; the default value of T when empty.
    T Pop() {
        if (IsEmpty()) return T{};
        T data = std::move(m_List->HeadNode()->Data());
        m_List->RemoveHead();
        return data;
    }
    // The top element, kept; the default value of T when empty.
    [[nodiscard]] T Top() const { return IsEmpty() ? T{} : m_List->HeadData(); }
    [[nodiscard]] bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

private:
    std::unique_ptr<SCLinkedList<T>> m_List;  // created by the first push
};

}  // namespace Halvern
