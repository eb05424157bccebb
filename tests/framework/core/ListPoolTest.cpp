/*
 * Checks that a recycled vector comes back as the same object, emptied but with its capacity kept.
 */
#include "framework/core/ListPool.h"

#include <gtest/gtest.h>

#include <memory>

using Halvern::ListPool;

namespace {

// Local to this file, so its pool is used by no other test and the exact count below holds.
struct Vertex { float x = 0; float y = 0; };

TEST(ListPoolTest, RecycledListComesBackEmptyWithItsStorage) {
    auto list = ListPool<Vertex>::Allocate();
    list->resize(64);
    const auto* listPtr = list.get();
    const std::size_t capacity = list->capacity();
    ListPool<Vertex>::Recycle(std::move(list));
    // A null list is ignored.
    ListPool<Vertex>::Recycle(nullptr);
    EXPECT_EQ(ListPool<Vertex>::currentCount(), 1);

    auto again = ListPool<Vertex>::Allocate();
    EXPECT_EQ(again.get(), listPtr);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
    EXPECT_NE(ListPool<Vertex>::Allocate(), nullptr);  // an empty cache makes a new list
}

}  // namespace
