/*
 * Checks a linked list through its contents: Items reads a list from head to tail into a vector,
 * and ListOf builds one from given values. The tests cover both ends, removal by value and by
 * index, queries, the iterator and the two forms of Accept. Reads from an empty list or past its
 * end give a default value instead of failing. Removal reports by its result whether an element
 * went.
 */
#include "framework/core/SCLinkedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Halvern::SCLinkedList;

namespace {

// Goes through the delegate form of Accept, so nearly every check here depends on that walk;
// Collector covers the interface form.
std::vector<int> Items(const SCLinkedList<int>& list) {
    std::vector<int> items;
    list.Accept(Halvern::ListVisitorDelegate<int>([&items](const int& value) { items.push_back(value); }));
    return items;
}

// Adds at the tail to keep the given order; adding at the head would reverse it.
SCLinkedList<int> ListOf(std::initializer_list<int> values) {
    SCLinkedList<int> list;
    for (int value : values) list.InsertTail(value);
    return list;
}

// Collects what it visits, to check the interface form of Accept.
class Collector : public Halvern::IListVisitor<int> {
public:
    void Visit(const int& data) override { m_Seen.push_back(data); }
    std::vector<int> m_Seen;
};

}  // namespace

TEST(SCLinkedListTest, InsertsAtBothEnds) {
    SCLinkedList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    list.InsertTail(2);  // into an empty list: becomes the head
    list.InsertHead(1);
    list.InsertTail(3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.HeadData(), 1);
    EXPECT_EQ(list.TailData(), 3);
    EXPECT_EQ(list.HeadNode()->Data(), 1);
    EXPECT_EQ(list.TailNode()->Data(), 3);
    EXPECT_EQ(list.TailNode()->Next(), nullptr);
}

TEST(SCLinkedListTest, RemoveByValueKeepsTheRestInOrder) {
    // The result and the remaining items are checked separately, since a removal could report
    // correctly and still break the links.
    struct Case { std::initializer_list<int> start; int removed; bool found; std::vector<int> left; };
    const Case cases[] = {
        {{3, 1, 2}, 3, true, {1, 2}},     // the head: its successor becomes the head
        {{3, 1, 2}, 1, true, {3, 2}},
        {{3, 1, 2}, 2, true, {3, 1}},
        {{3, 1, 2}, 9, false, {3, 1, 2}},
        {{5, 5, 5}, 5, true, {5, 5}},     // only the first equal element
        {{}, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        SCLinkedList<int> list = ListOf(c.start);
        EXPECT_EQ(list.Remove(c.removed), c.found);
        EXPECT_EQ(Items(list), c.left);
        // front() on an empty vector is undefined, so the head is compared just when something is
        // left.
        if (!c.left.empty()) {
            EXPECT_EQ(list.HeadData(), c.left.front());
        }
    }
}

TEST(SCLinkedListTest, RemoveAtIndex) {
    struct Case { int index; bool removed; std::vector<int> left; };
    const Case cases[] = {
        {0, true, {20, 30}},
        {-5, true, {20, 30}},  // 0 or less removes the head
        {1, true, {10, 30}},
        {2, true, {10, 20}},
        {3, false, {10, 20, 30}},  // the element count: nothing there
        {100, false, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCLinkedList<int> list = ListOf({10, 20, 30});
        EXPECT_EQ(list.RemoveAt(c.index), c.removed);
        EXPECT_EQ(Items(list), c.left);
    }
    SCLinkedList<int> empty;
    // An index of 0 or less means the head, but with no head there is nothing to remove and the
    // result is false.
    EXPECT_FALSE(empty.RemoveAt(0));
}

TEST(SCLinkedListTest, QueryAndEmptyDefaults) {
    const SCLinkedList<int> list = ListOf({4, 8, 8, 15});
    EXPECT_EQ(list.Query(4), 0);
    // 8 sits at indexes 1 and 2; the first match counts.
    EXPECT_EQ(list.Query(8), 1);
    EXPECT_EQ(list.Query(15), 3);
    EXPECT_EQ(list.Query(16), -1);

    SCLinkedList<std::string> empty;
    // The default for a string element is an empty string. It looks the same as a stored empty
    // string, so callers who must tell them apart need IsEmpty.
    EXPECT_EQ(empty.HeadData(), "");
    EXPECT_EQ(empty.TailData(), "");
    EXPECT_EQ(empty.HeadNode(), nullptr);
    EXPECT_EQ(empty.TailNode(), nullptr);
    empty.RemoveHead();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.Iterator().HasNext());
}

TEST(SCLinkedListTest, IteratorAndVisitorWalkHeadToTail) {
    const SCLinkedList<int> list = ListOf({7, 8, 9});
    auto it = list.Iterator();
    std::vector<int> walked;
    while (it.HasNext()) walked.push_back(it.Next());
    EXPECT_EQ(walked, (std::vector<int>{7, 8, 9}));
    // A stored 0 would look the same, so a walk has to end on HasNext and not on the value.
    EXPECT_EQ(it.Next(), 0);  // past the end: the default value

    Collector collector;
    list.Accept(collector);
    EXPECT_EQ(collector.m_Seen, (std::vector<int>{7, 8, 9}));
}

TEST(SCLinkedListTest, LongListsFreeWithoutDeepRecursion) {
    SCLinkedList<int> list;
    // Each value goes in front of the last, so 199999 ends at the head and 0 at the tail.
    for (int i = 0; i < 200000; ++i) list.InsertHead(i);
    EXPECT_EQ(list.HeadData(), 199999);
    // The move hands over the whole chain, which is freed when moved leaves scope. Freeing it by
    // one nested call per node would go 200000 calls deep and could exhaust the stack.
    SCLinkedList<int> moved = std::move(list);
    EXPECT_TRUE(list.IsEmpty());  // NOLINT: the moved-from list is empty by contract
    EXPECT_EQ(moved.TailData(), 0);
}
