#pragma once

namespace Halvern {

template <class T>
class BinaryHeap;

// What an element of BinaryHeap<T> offers the heap: its key, a slot the heap
// writes the element's position into, and a way to ask the heap to re-place it
// after its key changed. T is the implementing class itself.
template <class T>
class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;

    [[nodiscard]] virtual float sortScore() const = 0;
    // Written by the heap every time it places the element.
    virtual void SetHeapIndex(int index) = 0;
    // Restores the heap's order around this element (RebuildAtIndex at its slot).
    virtual void RebuildHeap(BinaryHeap<T>& heap) = 0;

protected:
    IBinaryHeapElement() = default;
    IBinaryHeapElement(const IBinaryHeapElement&) = default;
    IBinaryHeapElement& operator=(const IBinaryHeapElement&) = default;
};

}  // namespace Halvern
