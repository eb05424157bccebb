#include "framework/data/ItemPairHandler.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

TEST(ItemPairHandlerTest, AddItemCountAddsOnePairPerIdAndCountsUp) {
    ItemPairHandler handler;
    EXPECT_EQ(handler.GetItemCount(104), 0);
    handler.AddItemCount(104, 5);
    ASSERT_EQ(handler.a.size(), 1u);
    EXPECT_EQ(handler.a[0].a, 104);
    EXPECT_EQ(handler.a[0].b, 5);
    EXPECT_EQ(handler.GetItemCount(105), 0);
    EXPECT_EQ(handler.GetItemPair(105), nullptr);
    handler.AddItemCount(104, -2);
    handler.AddItemCount(7, 1);
    EXPECT_EQ(handler.a.size(), 2u);
    EXPECT_EQ(handler.GetItemCount(104), 3);
    EXPECT_EQ(handler.GetItemCount(7), 1);
    EXPECT_EQ(handler.GetItemMap().size(), 2u);
}

TEST(ItemPairHandlerTest, ALoadedListIsLookedUpAndALaterReloadIsSeen) {
    ItemPairHandler handler;
    handler.a = {{1, 10}, {2, 20}, {1, 99}};  // a damaged save repeating an id
    EXPECT_EQ(handler.GetItemCount(1), 10);
    EXPECT_EQ(handler.GetItemCount(2), 20);
    EXPECT_EQ(handler.GetItemMap(), (std::unordered_map<int, int>{{1, 0}, {2, 1}}));
    handler.a = {{3, 30}};
    EXPECT_EQ(handler.GetItemCount(3), 30);
    EXPECT_EQ(handler.GetItemCount(1), 0);
    handler.a = {{4, 40}};  // same length, other content
    EXPECT_EQ(handler.GetItemCount(4), 40);
    ItemPair* pair = handler.GetItemPair(4);
    ASSERT_NE(pair, nullptr);
    pair->AddItemCount(2);
    EXPECT_EQ(handler.GetItemCount(4), 42);
}

TEST(ItemPairTest, CountAndEmptiness) {
    ItemPair pair(104, 0);
    EXPECT_TRUE(pair.GetIsEmpty());
    pair.AddItemCount(3);
    EXPECT_FALSE(pair.GetIsEmpty());
    pair.SetItemCount(-1);
    EXPECT_TRUE(pair.GetIsEmpty());
    pair.SetItemID(9);
    EXPECT_EQ(pair.GetItemID(), 9);
}

}  // namespace
}  // namespace Halvern
