/*
 * Checks a list of id and count pairs that is saved as JSON and looked up by id. The list itself
 * is a public member which a load may replace at any time, so the tests change it directly and
 * then expect lookups to follow. Changes made through the handler or its pairs must also reach a
 * shared recorder that marks the save as changed.
 */
#include "framework/data/ItemPairHandler.h"

#include "framework/data/SerializeHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace Halvern {
namespace {

TEST(ItemPairHandlerTest, AddItemCountAddsOnePairPerIdAndCountsUp) {
    ItemPairHandler handler;
    EXPECT_EQ(handler.GetItemCount(104), 0);
    handler.AddItemCount(104, 5);
    ASSERT_EQ(handler.a.size(), 1u);
    EXPECT_EQ(handler.a[0].a, 104);
    EXPECT_EQ(handler.a[0].b, 5);
    // Asking for an unknown id must not add a pair for it; the size of 2 checked further down
    // would otherwise be 3.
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
    // The map gives each id its position in the list, not its count. With id 1 at positions 0 and
    // 2 the first one is kept, hence 1 to 0 and a count of 10 rather than 99.
    EXPECT_EQ(handler.GetItemMap(), (std::unordered_map<int, int>{{1, 0}, {2, 1}}));
    handler.a = {{3, 30}};
    EXPECT_EQ(handler.GetItemCount(3), 30);
    EXPECT_EQ(handler.GetItemCount(1), 0);
    // The length stays 1, so a lookup that noticed reloads by size alone would still know only id
    // 3.
    handler.a = {{4, 40}};  // same length, other content
    EXPECT_EQ(handler.GetItemCount(4), 40);
    ItemPair* pair = handler.GetItemPair(4);
    ASSERT_NE(pair, nullptr);
    // The pointer leads to the pair in the list, not to a copy, so 40 + 2 shows up in the next
    // lookup.
    pair->AddItemCount(2);
    EXPECT_EQ(handler.GetItemCount(4), 42);
}

TEST(ItemPairTest, CountAndEmptiness) {
    ItemPair pair(104, 0);
    EXPECT_TRUE(pair.GetIsEmpty());
    pair.AddItemCount(3);
    EXPECT_FALSE(pair.GetIsEmpty());
    // A count below zero is empty too, not just zero.
    pair.SetItemCount(-1);
    EXPECT_TRUE(pair.GetIsEmpty());
    pair.SetItemID(9);
    EXPECT_EQ(pair.GetItemID(), 9);
}

TEST(ItemPairHandlerTest, ChangesThroughTheHandlerMarkItsSaveDirty) {
    auto recorder = std::make_shared<DataDirtyRecorder>();
    ItemPairHandler handler;
    handler.SetDirtyRecorder(recorder);
    handler.AddItemCount(104, 5);
    EXPECT_TRUE(recorder->GetIsDirty()) << "a new pair marks the save";
    ASSERT_EQ(handler.a.size(), 1u);
    EXPECT_EQ(handler.a[0].GetDirtyRecorder(), recorder);
    EXPECT_EQ(handler.GetItemCount(105), 0);

    handler.a.emplace_back(7, 1);  // put in by a load, not yet bound
    // Cleared so that only the change through GetItemPair can set the mark again.
    recorder->SetIsDirty(false);
    handler.GetItemPair(7)->AddItemCount(1);
    EXPECT_TRUE(recorder->GetIsDirty()) << "a pair handed out for changes is bound first";

    struct Case {
        const char* name;
        void (*change)(ItemPair&);
    };
    // Every setter has to mark the save by itself, so the mark is cleared before each one.
    const Case cases[] = {
        {"SetItemID", [](ItemPair& p) { p.SetItemID(3); }},
        {"SetItemCount", [](ItemPair& p) { p.SetItemCount(3); }},
        {"AddItemCount", [](ItemPair& p) { p.AddItemCount(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->SetIsDirty(false);
        c.change(handler.a[0]);
        EXPECT_TRUE(recorder->GetIsDirty());
    }
    ItemPair loose(1, 1);
    loose.AddItemCount(1);  // no recorder: nothing to mark, nothing fails
    EXPECT_FALSE(loose.GetIsDataDirty());
}

TEST(ItemPairHandlerTest, SavedUnderTheShortMemberNames) {
    ItemPairHandler handler;
    handler.a = {{104, 5}, {2001, 99}};
    const std::string text = SerializeHelper::ToJsonText(handler);
    // Saves depend on these exact names and their order in the text; renaming a member would
    // change the stored form.
    EXPECT_EQ(text, R"({"a":[{"a":104,"b":5},{"a":2001,"b":99}]})");
    ItemPairHandler copy;
    std::string error;
    ASSERT_TRUE(SerializeHelper::FromJsonText(text, copy, error)) << error;
    EXPECT_EQ(copy.GetItemCount(2001), 99);
}

}  // namespace
}  // namespace Halvern
