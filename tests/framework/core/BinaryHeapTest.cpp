/*
 * Drives a binary heap of borrowed pointers through building, inserting, popping, removing,
 * re-sorting and growing, and checks both the pop order and the layout in the slots. The elements
 * live in the fixture, and the heap reports their slots back to them through SetHeapIndex. An
 * element hands that index to the heap when it asks for a rebuild after a key change. ExpectValid
 * reads a heap without altering it while Drain empties it, so the layout has to be checked before
 * the drain.
 */
#include "framework/core/BinaryHeap.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using Halvern::BinaryHeap;
using Halvern::eBinaryHeapBuildMode;
using Halvern::eBinaryHeapSortMode;

namespace {

// The key can be changed while the element sits in a heap. The heap order is then stale until
// RebuildHeap is called.
struct Element : Halvern::IBinaryHeapElement<Element> {
    explicit Element(float key, int tag = 0) : key(key), tag(tag) {}
    float sortScore() const override { return key; }
    void SetHeapIndex(int index) override { heapIndex = index; }
    // Relies on the index the heap reported last, so it makes sense only while the element is in
    // that heap; before the first insertion the index is -1.
    void RebuildHeap(BinaryHeap<Element>& heap) override { heap.RebuildAtIndex(heapIndex); }

    float key;
    int tag;
    int heapIndex = -1;
};

// Owns the elements a test puts into a heap (the heap only borrows them).
class BinaryHeapTest : public ::testing::Test {
protected:
    // A deque keeps existing elements in place when it grows at the end, so pointers handed out
    // earlier stay valid. A vector could move them and leave the heap with dangling pointers.
    Element* Make(float key, int tag = 0) { return &m_Elements.emplace_back(key, tag); }
    std::vector<Element*> MakeAll(std::initializer_list<float> keys) {
        std::vector<Element*> out;
        for (float key : keys) out.push_back(Make(key));
        return out;
    }
    static std::vector<float> Drain(BinaryHeap<Element>& heap) {
        std::vector<float> keys;
        while (Element* e = heap.Pop()) keys.push_back(e->key);
        return keys;
    }
    // Every element sits where its heapIndex says and no child beats its parent.
    static void ExpectValid(const BinaryHeap<Element>& heap) {
        // Slots count from 1, which puts the parent of slot i at i / 2: slots 4 and 5 both have
        // parent 2.
        for (int i = 1; i <= heap.Count(); ++i) {
            ASSERT_NE(heap.GetElement(i), nullptr);
            EXPECT_EQ(heap.GetElement(i)->heapIndex, i);
            if (i > 1) {
                const float parent = heap.GetElement(i / 2)->key;
                const float child = heap.GetElement(i)->key;
                if (heap.SortMode() == eBinaryHeapSortMode::kMin) {
                    // Equal keys satisfy both comparisons, so duplicates count as a valid layout.
                    EXPECT_LE(parent, child) << "slot " << i;
                } else {
                    EXPECT_GE(parent, child) << "slot " << i;
                }
            }
        }
    }

private:
    std::deque<Element> m_Elements;
};

}  // namespace

TEST_F(BinaryHeapTest, PopsInKeyOrderForEveryBuildPath) {
    const std::vector<Element*> elements = MakeAll({5, 3, 8, 1});
    {
        SCOPED_TRACE("built from an array");
        BinaryHeap<Element> heap(std::span<Element* const>(elements), eBinaryHeapSortMode::kMin);
        ExpectValid(heap);
        EXPECT_EQ(Drain(heap), (std::vector<float>{1, 3, 5, 8}));
    }
    {
        SCOPED_TRACE("inserted one by one");
        // The previous heap was drained, but its elements still exist and can go into another
        // heap.
        BinaryHeap<Element> heap(eBinaryHeapSortMode::kMin);
        heap.Insert(std::span<Element* const>(elements), eBinaryHeapBuildMode::kNLog);
        ExpectValid(heap);
        EXPECT_EQ(Drain(heap), (std::vector<float>{1, 3, 5, 8}));
    }
    {
        SCOPED_TRACE("max heap");
        // Slot 0 holds no element, so four slots take three elements and the fourth insertion has
        // to grow the array.
        BinaryHeap<Element> heap(4, eBinaryHeapSortMode::kMax);
        for (Element* e : elements) heap.Insert(e);
        EXPECT_EQ(Drain(heap), (std::vector<float>{8, 5, 3, 1}));
    }
}

TEST_F(BinaryHeapTest, SortSwitchesModeAndReordersInPlace) {
    const std::vector<Element*> elements = MakeAll({5, 3, 8, 1});
    BinaryHeap<Element> heap(std::span<Element* const>(elements), eBinaryHeapSortMode::kMin);
    heap.Sort(eBinaryHeapSortMode::kMax);
    // The reordering must also report the new slots to the elements, or the index check fails
    // here.
    ExpectValid(heap);
    EXPECT_EQ(Drain(heap), (std::vector<float>{8, 5, 3, 1}));
}

TEST_F(BinaryHeapTest, GrowsByTheGrowthRule) {
    BinaryHeap<Element> heap(10, eBinaryHeapSortMode::kMin);
    // Nine elements fill slots 1 to 9 of the ten, so the size is unchanged until the tenth
    // insertion.
    for (int i = 0; i < 9; ++i) heap.Insert(Make(static_cast<float>(i)));
    EXPECT_EQ(heap.SlotCount(), 10);
    heap.Insert(Make(9));
    EXPECT_EQ(heap.SlotCount(), 16);

    struct Case { int from; int to; };
    // The expected sizes match the larger of from + 4 and 1.6 times from, rounded. For 16 the
    // product is 25.6, giving 26; for 5 it is 8, so 5 + 4 = 9 wins.
    const Case cases[] = {{10, 16}, {16, 26}, {26, 42}, {5, 9}, {0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        BinaryHeap<Element> sized(c.from, eBinaryHeapSortMode::kMin);
        sized.ResizeArray(-1);
        EXPECT_EQ(sized.SlotCount(), c.to);
    }
}

TEST_F(BinaryHeapTest, KeepsElementsAcrossGrowthAndClear) {
    BinaryHeap<Element> heap(0, eBinaryHeapSortMode::kMin);
    // The remainders run from 0 to 16, so a hundred insertions bring many duplicate keys, and the
    // heap starts without room for them.
    for (int i = 100; i > 0; --i) heap.Insert(Make(static_cast<float>(i % 17)));
    ExpectValid(heap);
    EXPECT_EQ(heap.Count(), 100);
    const std::vector<float> keys = Drain(heap);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    heap.Insert(Make(1));
    heap.Clear();
    EXPECT_FALSE(heap.HasValue());
    // Clearing also sets the array back to ten slots, although it had grown to hold a hundred
    // elements.
    EXPECT_EQ(heap.SlotCount(), 10);
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.Top(), nullptr);
}

TEST_F(BinaryHeapTest, EqualKeysAreNeverExchanged) {
    BinaryHeap<Element> heap(eBinaryHeapSortMode::kMin);
    Element* first = Make(1, 1);
    Element* second = Make(1, 2);
    heap.Insert(first);
    heap.Insert(second);
    EXPECT_EQ(heap.Top(), first);
    // The second element arrives in slot 2 below an equal parent. An exchange on equal keys would
    // move it to slot 1.
    EXPECT_EQ(second->heapIndex, 2);
}

TEST_F(BinaryHeapTest, RemoveAtOutsideTheElementsChangesNothing) {
    const std::vector<Element*> elements = MakeAll({5, 3, 8, 1});
    BinaryHeap<Element> heap(std::span<Element* const>(elements), eBinaryHeapSortMode::kMin);
    // The indices lie just below the first slot, further below it, and one past the last of the
    // four elements.
    for (int index : {0, -1, 5}) {
        SCOPED_TRACE(index);
        heap.RemoveAt(index);
        EXPECT_EQ(heap.Count(), 4);
    }
    EXPECT_EQ(heap.GetElement(0), nullptr);
    EXPECT_EQ(heap.GetElement(5), nullptr);
}

TEST_F(BinaryHeapTest, RemoveAtKeepsTheOrderWhereverTheElementSits) {
    for (int removed = 1; removed <= 7; ++removed) {
        SCOPED_TRACE(removed);
        // This order is already a valid min heap, so slots match list positions. If the last
        // element, 4, fills the gap, removing slot 1 makes it sink, while removing slot 4 puts it
        // under 10 and makes it rise.
        const std::vector<Element*> elements = MakeAll({1, 10, 2, 11, 12, 3, 4});
        BinaryHeap<Element> heap(std::span<Element* const>(elements), eBinaryHeapSortMode::kMin);
        const float removedKey = heap.GetElement(removed)->key;
        heap.RemoveAt(removed);
        ExpectValid(heap);
        std::vector<float> expected{1, 2, 3, 4, 10, 11, 12};
        // Erasing by value takes out exactly one entry because the seven keys are distinct.
        std::erase(expected, removedKey);
        EXPECT_EQ(Drain(heap), expected);
    }
}

TEST_F(BinaryHeapTest, RebuildHeapFollowsAChangedKeyBothWays) {
    const std::vector<Element*> elements = MakeAll({1, 2, 3, 4, 5, 6, 7});
    BinaryHeap<Element> heap(std::span<Element* const>(elements), eBinaryHeapSortMode::kMin);
    Element* seven = elements[6];
    // The element starts in slot 7 and has to rise to the top. The second rebuild starts from the
    // index updated by the first, and key 9 has to sink again.
    seven->key = 0;
    seven->RebuildHeap(heap);
    EXPECT_EQ(heap.Top(), seven);
    seven->key = 9;
    seven->RebuildHeap(heap);
    ExpectValid(heap);
    EXPECT_EQ(Drain(heap), (std::vector<float>{1, 2, 3, 4, 5, 6, 9}));
}

TEST_F(BinaryHeapTest, NullElementsAreRefusedWithoutChangingTheHeap) {
    BinaryHeap<Element> heap(eBinaryHeapSortMode::kMin);
    heap.Insert(Make(4));
    try {
        heap.Insert(nullptr);
        FAIL() << "no throw";
    } catch (const Engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "BinaryHeap Not Support Insert Null Object");
    }
    // A valid element stands before the null one, so the count of 1 below shows that a refused
    // batch leaves nothing behind.
    std::vector<Element*> batch{Make(1), nullptr, Make(2)};
    EXPECT_THROW(heap.Insert(std::span<Element* const>(batch), eBinaryHeapBuildMode::kN),
                 Engine::NullReferenceException);
    EXPECT_EQ(heap.Count(), 1);
    ExpectValid(heap);
}

TEST_F(BinaryHeapTest, RefusesASizeBeyondTheLimit) {
    BinaryHeap<Element> heap(eBinaryHeapSortMode::kMin);
    try {
        // One slot above the limit is the smallest size that must be refused; the array keeps its
        // ten slots.
        heap.ResizeArray(BinaryHeap<Element>::kMaxSlots + 1);
        FAIL() << "no throw";
    } catch (const Engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Binary Heap Size really large (2^18)."), std::string::npos);
    }
    EXPECT_EQ(heap.SlotCount(), 10);
}
