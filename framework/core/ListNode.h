#pragma once

#include <memory>
#include <utility>

namespace Halvern {

template <typename T>
class SCLinkedList;

// One node of an SCLinkedList: its element and the node after it. Owned by the
// node before it (the head by the list).
template <typename T>
class ListNode {
public:
    explicit ListNode(T data) : m_Data(std::move(data)) {}

    [[nodiscard]] T& Data() { return m_Data; }
    [[nodiscard]] const T& Data() const { return m_Data; }
    [[nodiscard]] ListNode* Next() { return m_Next.get(); }
    [[nodiscard]] const ListNode* Next() const { return m_Next.get(); }

private:
    friend class SCLinkedList<T>;

    T m_Data;
    std::unique_ptr<ListNode> m_Next;  // nullptr at the tail
};

}  // namespace Halvern
