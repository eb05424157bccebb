#pragma once

#include "framework/core/IListVisitor.h"
#include "framework/core/Iterator.h"
#include "framework/core/ListNode.h"

#include <memory>
#include <utility>

namespace Halvern {

// A singly linked list without count or tail pointer: inserts at the head are
// O(1), at the tail O(n). Owns its nodes. Elements compare with ==. Not
// thread-safe; the list must not change during a walk or a visit.
template <typename T>
class SCLinkedList {
public:
    // Walks from the head; starts before it, so the first Next gives the head's element.
    class ListIterator : public Halvern::Iterator<T> {
    public:
        explicit ListIterator(const ListNode<T>* head) : m_NextNode(head) {}
        [[nodiscard]] bool HasNext() const override { return m_NextNode != nullptr; }
        T Next() override {
            if (m_NextNode == nullptr) return T{};
            T data = m_NextNode->Data();
            m_NextNode = m_NextNode->Next();
            return data;
        }

    private:
        const ListNode<T>* m_NextNode;  // the node the next call returns; nullptr at the end
    };

    SCLinkedList() = default;
    ~SCLinkedList() { Clear(); }
    SCLinkedList(const SCLinkedList&) = delete;
    SCLinkedList& operator=(const SCLinkedList&) = delete;
    SCLinkedList(SCLinkedList&& other) noexcept : m_HeadNode(std::move(other.m_HeadNode)) {}
    SCLinkedList& operator=(SCLinkedList&& other) noexcept {
        if (this != &other) {
            Clear();
            m_HeadNode = std::move(other.m_HeadNode);
        }
        return *this;
    }

    // --- changes
    void InsertHead(T data) {
        auto node = std::make_unique<ListNode<T>>(std::move(data));
        node->m_Next = std::move(m_HeadNode);
        m_HeadNode = std::move(node);
    }
    void InsertTail(T data) {
        auto node = std::make_unique<ListNode<T>>(std::move(data));
        if (!m_HeadNode) {
            m_HeadNode = std::move(node);
            return;
        }
        TailNode()->m_Next = std::move(node);
    }
    // Nothing when empty.
    void RemoveHead() {
        if (m_HeadNode) m_HeadNode = std::move(m_HeadNode->m_Next);
    }
    // 0-based; any index of 0 or less removes the head. False when there is no node there.
    bool RemoveAt(int index) {
        if (!m_HeadNode) return false;
        if (index <= 0) {
            RemoveHead();
            return true;
        }
        ListNode<T>* before = m_HeadNode.get();
        for (int i = 1; i < index && before != nullptr; ++i) before = before->Next();
        if (before == nullptr || !before->m_Next) return false;
        before->m_Next = std::move(before->m_Next->m_Next);
        return true;
    }
    // Unlinks the first element equal to data; false when none is.
    bool Remove(const T& data) {
        if (!m_HeadNode) return false;
        if (m_HeadNode->m_Data == data) {
            RemoveHead();
            return true;
        }
        for (ListNode<T>* before = m_HeadNode.get(); before->m_Next; before = before->Next()) {
            if (before->m_Next->m_Data == data) {
                before->m_Next = std::move(before->m_Next->m_Next);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        // Unlink node by node: a long chain must not free itself recursively.
        while (m_HeadNode) m_HeadNode = std::move(m_HeadNode->m_Next);
    }

    // --- queries
    // 0-based index of the first equal element; -1 when absent.
    [[nodiscard]] int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = m_HeadNode.get(); node != nullptr; node = node->Next(), ++index) {
            if (node->Data() == data) return index;
        }
        return -1;
    }
    [[nodiscard]] ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    // Walks the list; nullptr when empty.
    [[nodiscard]] ListNode<T>* TailNode() const {
        ListNode<T>* node = m_HeadNode.get();
        while (node != nullptr && node->Next() != nullptr) node = node->Next();
        return node;
    }
    // The default value of T when empty.
    [[nodiscard]] T HeadData() const { return m_HeadNode ? m_HeadNode->Data() : T{}; }
    [[nodiscard]] T TailData() const {
        const ListNode<T>* tail = TailNode();
        return tail != nullptr ? tail->Data() : T{};
    }
    [[nodiscard]] bool IsEmpty() const { return !m_HeadNode; }

    // --- walks
    [[nodiscard]] ListIterator Iterator() const { return ListIterator(m_HeadNode.get()); }
    void Accept(IListVisitor<T>& visitor) const {
        for (const ListNode<T>* node = m_HeadNode.get(); node != nullptr; node = node->Next()) visitor.Visit(node->Data());
    }
    void Accept(const ListVisitorDelegate<T>& visitor) const {
        if (!visitor) return;
        for (const ListNode<T>* node = m_HeadNode.get(); node != nullptr; node = node->Next()) visitor(node->Data());
    }

private:
    std::unique_ptr<ListNode<T>> m_HeadNode;  // nullptr when empty
};

}  // namespace Halvern
