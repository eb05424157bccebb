#pragma once

#include "engine/base/Exceptions.h"
#include "framework/core/IBinarySearchTreeElement.h"
#include "framework/core/Iterator.h"
#include "framework/core/Log.h"
#include "framework/core/SCStack.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Halvern {

// An unbalanced binary search tree ordered by each element's SortScore();
// equal keys go to the right. T is a pointer to (or a value of) a type with
// SortScore(), such as IBinarySearchTreeElement; pointer elements may not be
// null. Owns its nodes, not what pointer elements point at. Not thread-safe;
// the tree must not change during a walk.
template <typename T>
class SCBinarySearchTree {
public:
    // Which link of its parent holds a node.
    enum class eNodeType { kLeft = 0, kRight = 1, kRoot = 2 };

    class Node {
    public:
        Node(T data, Node* parent, eNodeType nodeType)
            : m_Parent(parent), m_NodeType(nodeType), m_Data(std::move(data)) {}

        [[nodiscard]] Node* LeftChild() const { return m_LeftChild.get(); }
        [[nodiscard]] Node* RightChild() const { return m_RightChild.get(); }
        [[nodiscard]] Node* Parent() const { return m_Parent; }
        [[nodiscard]] eNodeType NodeType() const { return m_NodeType; }
        [[nodiscard]] const T& Data() const { return m_Data; }
        [[nodiscard]] float SortScore() const { return KeyOf(m_Data); }
        [[nodiscard]] bool IsLeaf() const { return !m_LeftChild && !m_RightChild; }

    private:
        friend class SCBinarySearchTree;

        std::unique_ptr<Node> m_LeftChild;
        std::unique_ptr<Node> m_RightChild;
        Node* m_Parent;  // nullptr at the root
        eNodeType m_NodeType;
        T m_Data;
    };

    using DataVisitor = std::function<void(const T&)>;

    // In-order walk (ascending keys), one element per Next.
    class BinarySearchTreeIterator : public Halvern::Iterator<T> {
    public:
        explicit BinarySearchTreeIterator(const Node* root) : m_Current(root) {}
        [[nodiscard]] bool HasNext() const override { return m_Current != nullptr || !m_Stack.IsEmpty(); }
        T Next() override {
            while (m_Current != nullptr) {
                m_Stack.Push(m_Current);
                m_Current = m_Current->LeftChild();
            }
            const Node* node = m_Stack.Pop();
            if (node == nullptr) return T{};
            m_Current = node->RightChild();
            return node->Data();
        }

    private:
        const Node* m_Current;
        SCStack<const Node*> m_Stack;
    };

    SCBinarySearchTree() = default;
    ~SCBinarySearchTree() { Clear(); }
    SCBinarySearchTree(const SCBinarySearchTree&) = delete;
    SCBinarySearchTree& operator=(const SCBinarySearchTree&) = delete;

    // --- changes
    // A null element throws NullReferenceException.
    void Insert(T data) {
        if (IsNull(data)) throw Engine::NullReferenceException("BinarySearchTree Not Support Insert Null Object");
        if (!m_HeadNode) {
            m_HeadNode = std::make_unique<Node>(std::move(data), nullptr, eNodeType::kRoot);
            return;
        }
        const float key = KeyOf(data);
        Node* node = m_HeadNode.get();
        while (true) {
            std::unique_ptr<Node>& link = key < node->SortScore() ? node->m_LeftChild : node->m_RightChild;
            if (!link) {
                const eNodeType type = key < node->SortScore() ? eNodeType::kLeft : eNodeType::kRight;
                link = std::make_unique<Node>(std::move(data), node, type);
                return;
            }
            node = link.get();
        }
    }
    // In array order; stops with the error at the first null element.
    void Insert(std::span<const T> dataArray) {
        for (const T& data : dataArray) Insert(data);
    }
    // Removes the node holding the element (== equality); a warning when there is none.
    void Remove(const T& data) {
        if (IsNull(data)) return;
        Node* node = Find(m_HeadNode.get(), data);
        if (node == nullptr) {
            Log::w("Not Find DeleteNode");
            return;
        }
        std::unique_ptr<Node>& slot = SlotOf(node);
        Node* parent = node->m_Parent;
        const eNodeType type = node->m_NodeType;
        std::unique_ptr<Node> replacement;
        if (node->m_RightChild) {
            replacement = std::move(node->m_RightChild);
            if (node->m_LeftChild) {
                Node* smallest = GetMinNode(replacement.get());
                node->m_LeftChild->m_Parent = smallest;
                node->m_LeftChild->m_NodeType = eNodeType::kLeft;
                smallest->m_LeftChild = std::move(node->m_LeftChild);
            }
        } else if (node->m_LeftChild) {
            replacement = std::move(node->m_LeftChild);
        }
        if (replacement) {
            replacement->m_Parent = parent;
            replacement->m_NodeType = type;
        }
        slot = std::move(replacement);  // frees the removed node
    }
    void Clear() {
        // Free without recursion: a degenerate tree may be as deep as it is large.
        std::vector<std::unique_ptr<Node>> pending;
        if (m_HeadNode) pending.push_back(std::move(m_HeadNode));
        while (!pending.empty()) {
            std::unique_ptr<Node> node = std::move(pending.back());
            pending.pop_back();
            if (node->m_LeftChild) pending.push_back(std::move(node->m_LeftChild));
            if (node->m_RightChild) pending.push_back(std::move(node->m_RightChild));
        }
    }

    // --- queries
    // From head, the first node whose element equals data; nullptr for a null element or none.
    [[nodiscard]] Node* Find(Node* head, const T& data) const {
        if (IsNull(data)) return nullptr;
        const float key = KeyOf(data);
        Node* node = head;
        while (node != nullptr) {
            if (node->m_Data == data) return node;
            node = key < node->SortScore() ? node->LeftChild() : node->RightChild();
        }
        return nullptr;
    }
    // The leftmost node below head; nullptr for nullptr.
    [[nodiscard]] static Node* GetMinNode(Node* head) {
        while (head != nullptr && head->LeftChild() != nullptr) head = head->LeftChild();
        return head;
    }
    [[nodiscard]] Node* HeadNode() const { return m_HeadNode.get(); }
    [[nodiscard]] bool IsEmpty() const { return !m_HeadNode; }

    // --- walks (ascending keys)
    void Accept(const DataVisitor& visitor) const {
        if (!visitor) return;
        for (BinarySearchTreeIterator it = Iterator(); it.HasNext();) visitor(it.Next());
    }
    [[nodiscard]] BinarySearchTreeIterator Iterator() const { return BinarySearchTreeIterator(m_HeadNode.get()); }

private:
    static float KeyOf(const T& data) {
        if constexpr (requires { data->SortScore(); }) {
            return data->SortScore();
        } else {
            return data.SortScore();
        }
    }
    static bool IsNull(const T& data) {
        if constexpr (requires { data == nullptr; }) {
            return data == nullptr;
        } else {
            return false;
        }
    }
    std::unique_ptr<Node>& SlotOf(Node* node) {
        if (node->m_Parent == nullptr) return m_HeadNode;
        return node->m_NodeType == eNodeType::kLeft ? node->m_Parent->m_LeftChild : node->m_Parent->m_RightChild;
    }

    std::unique_ptr<Node> m_HeadNode;  // nullptr when empty
};

}  // namespace Halvern
