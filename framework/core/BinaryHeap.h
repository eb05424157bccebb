#pragma once

#include "engine/base/Exceptions.h"
#include "framework/core/IBinaryHeapElement.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Halvern {

enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

// An array-backed binary heap of borrowed elements (the heap never owns what it
// holds). Slot 0 is unused; the children of slot i are 2i and 2i+1. Equal keys
// are never exchanged. Every placement writes the element's slot into it.
// Single-threaded; the timer's item heaps are its one user.
template <class T>
class BinaryHeap {
public:
    static constexpr int kDefaultSlots = 10;
    static constexpr float kGrowthFactor = 1.6f;
    static constexpr long long kMaxSlots = 1073741824LL;  // 2^30

    // An empty heap with minSize slots.
    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode)
        : m_Array(static_cast<std::size_t>(std::max(minSize, 0)), nullptr), m_SortMode(sortMode) {}
    // An empty heap of 10 slots.
    explicit BinaryHeap(eBinaryHeapSortMode sortMode) : BinaryHeap(kDefaultSlots, sortMode) {}
    // A heap of (length + 1) slots built bottom-up from the elements.
    BinaryHeap(std::span<T* const> dataArray, eBinaryHeapSortMode sortMode)
        : BinaryHeap(static_cast<int>(dataArray.size()) + 1, sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    // --- contents
    [[nodiscard]] bool HasValue() const { return m_LastChildIndex > 0; }
    [[nodiscard]] int Count() const { return m_LastChildIndex; }
    [[nodiscard]] int SlotCount() const { return static_cast<int>(m_Array.size()); }
    [[nodiscard]] eBinaryHeapSortMode SortMode() const { return m_SortMode; }
    [[nodiscard]] T* Top() const { return HasValue() ? m_Array[1] : nullptr; }
    // The element in a slot; nullptr outside 1..Count().
    [[nodiscard]] T* GetElement(int index) const {
        return index >= 1 && index <= m_LastChildIndex ? m_Array[static_cast<std::size_t>(index)] : nullptr;
    }

    // --- changes
    // Drops every element (they are not told) and starts again with 10 slots.
    void Clear() {
        m_Array.assign(kDefaultSlots, nullptr);
        m_LastChildIndex = 0;
    }

    void Insert(T* element) {
        if (element == nullptr) throw NullElement();
        ++m_LastChildIndex;
        if (m_LastChildIndex >= SlotCount()) ResizeArray(-1);
        Place(m_LastChildIndex, element);
        ProcolateUp(m_LastChildIndex);
    }

    // kNLog inserts one by one; any other mode appends all, then rebuilds bottom-up.
    void Insert(std::span<T* const> dataArray, eBinaryHeapBuildMode buildMode) {
        // Refused before anything changes, so a bad batch leaves the heap as it was.
        if (std::find(dataArray.begin(), dataArray.end(), nullptr) != dataArray.end()) throw NullElement();
        const long long needed = static_cast<long long>(m_LastChildIndex) + static_cast<long long>(dataArray.size()) + 1;
        if (needed >= SlotCount()) ResizeArray(needed);
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (T* element : dataArray) Insert(element);
            return;
        }
        for (T* element : dataArray) Place(++m_LastChildIndex, element);
        SortAsCurrentMode();
    }

    // The top element, taken out; nullptr when empty.
    T* Pop() {
        if (!HasValue()) return nullptr;
        T* top = m_Array[1];
        T* last = m_Array[static_cast<std::size_t>(m_LastChildIndex)];
        m_Array[static_cast<std::size_t>(m_LastChildIndex)] = nullptr;
        --m_LastChildIndex;
        if (m_LastChildIndex > 0) {
            Place(1, last);
            ProcolateDown(1);
        }
        return top;
    }

    // Takes out the element in slot index; nothing outside 1..Count().
    void RemoveAt(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index == m_LastChildIndex) {
            m_Array[static_cast<std::size_t>(index)] = nullptr;
            --m_LastChildIndex;
            return;
        }
        T* last = m_Array[static_cast<std::size_t>(m_LastChildIndex)];
        m_Array[static_cast<std::size_t>(m_LastChildIndex)] = nullptr;
        --m_LastChildIndex;
        Place(index, last);
        RebuildAtIndex(index);
    }

    // Re-places the element in slot index after its key changed.
    void RebuildAtIndex(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index > 1 && IsBetter(At(index), At(index / 2))) {
            ProcolateUp(index);
        } else {
            ProcolateDown(index);
        }
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        if (m_LastChildIndex < 2) return;
        for (int i = m_LastChildIndex / 2; i >= 1; --i) ProcolateDown(i);
    }

    // A negative size asks for the growth rule: the larger of slots + 4 and
    // 1.6 x slots (single precision, halves to even). Slots keep their places.
    void ResizeArray(long long newSize) {
        if (newSize < 0) {
            const float grown = std::nearbyint(kGrowthFactor * static_cast<float>(SlotCount()));
            newSize = std::max(static_cast<long long>(SlotCount()) + 4, static_cast<long long>(grown));
        }
        if (newSize > kMaxSlots) {
            throw Engine::Exception(
                "Binary Heap Size really large (2^18). A heap size this large is probably the cause of "
                "pathfinding running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure "
                "that it is not caused by a bug");
        }
        // Never cut off elements: slot 0 plus every element must still fit.
        if (newSize <= m_LastChildIndex) throw Engine::ArgumentOutOfRangeException("BinaryHeap resize below its count");
        m_Array.resize(static_cast<std::size_t>(newSize), nullptr);
    }

    void ProcolateUp(int index) {
        T* element = At(index);
        if (element == nullptr) return;
        while (index > 1 && IsBetter(element, At(index / 2))) {
            Place(index, At(index / 2));
            index /= 2;
        }
        Place(index, element);
    }

    void ProcolateDown(int index) {
        T* element = At(index);
        if (element == nullptr) return;
        int child = index * 2;
        while (child <= m_LastChildIndex) {
            if (child < m_LastChildIndex && IsBetter(At(child + 1), At(child))) ++child;
            if (!IsBetter(At(child), element)) break;
            Place(index, At(child));
            index = child;
            child = index * 2;
        }
        Place(index, element);
    }

private:
    static Engine::NullReferenceException NullElement() {
        return Engine::NullReferenceException("BinaryHeap Not Support Insert Null Object");
    }

    [[nodiscard]] T* At(int index) const {
        return index >= 0 && index < SlotCount() ? m_Array[static_cast<std::size_t>(index)] : nullptr;
    }
    void Place(int index, T* element) {
        m_Array[static_cast<std::size_t>(index)] = element;
        element->SetHeapIndex(index);
    }
    [[nodiscard]] bool IsBetter(const T* a, const T* b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : a->sortScore() > b->sortScore();
    }

    std::vector<T*> m_Array;                 // slot 0 unused; elements in 1..m_LastChildIndex
    int m_LastChildIndex = 0;                // element count, also the last element's slot
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Halvern
