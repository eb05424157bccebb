/*
 * Reads typed values and lists from a key and value table whose cells are plain text. The type is
 * chosen by the query, so one cell can be read in several ways. The caller's default is used just
 * when the key is absent, which also leaves a warning; a present cell that is empty or not a
 * number is converted as it stands.
 */
#include "framework/data/TDRemoteConfigTable.h"

#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

class TDRemoteConfigTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        const TableBytes bytes = Bytes(
            "Remote\t\n"
            "string\tstring\n"
            "Id\tValue\n"
            "show_inter_time\t3#5#8\n"
            "ad_failed_wait_duration\t50\n"
            "ad_fullscreen_load_offset\t2.5\n"
            "key_app_state\tonline\n"
            "empty_list\t\n");
        ASSERT_TRUE(TDRemoteConfigTable::Parse(&bytes));
        Log().Clear();
    }
};

TEST_F(TDRemoteConfigTableTest, QueriesReadPresentKeysAndFallBackForAbsentOnes) {
    // The # sign separates list items, so 3#5#8 gives three numbers, and the same cell serves as
    // an int list and a float list.
    EXPECT_EQ(TDRemoteConfigTable::QueryIntList("show_inter_time", {1}), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(TDRemoteConfigTable::QueryFloatList("show_inter_time", {}), (std::vector<float>{3.f, 5.f, 8.f}));
    // The key is present with an empty cell, so the result is an empty list and the default {1} is
    // not used.
    EXPECT_TRUE(TDRemoteConfigTable::QueryIntList("empty_list", {1}).empty());
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("ad_failed_wait_duration", 0), 50);
    EXPECT_FLOAT_EQ(TDRemoteConfigTable::QueryFloat("ad_fullscreen_load_offset", 0.f), 2.5f);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "online");
    // Present but not a number: 0, not the default.
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("key_app_state", 7), 0);
    // Covers all queries above: even the cell online read as an int gives 0 without a warning.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);

    struct Case {
        const char* name;
        // The queries return different types, so each case wraps its own comparison and yields a
        // bool.
        std::function<bool()> isDefault;
    };
    const Case cases[] = {
        {"int", [] { return TDRemoteConfigTable::QueryInt("absent", 7) == 7; }},
        {"float", [] { return TDRemoteConfigTable::QueryFloat("absent", 1.5f) == 1.5f; }},
        {"string", [] { return TDRemoteConfigTable::QueryString("absent", "dflt") == "dflt"; }},
        {"int list", [] { return TDRemoteConfigTable::QueryIntList("absent", {4, 2}) == std::vector<int>{4, 2}; }},
        {"float list", [] { return TDRemoteConfigTable::QueryFloatList("absent", {0.5f}) == std::vector<float>{0.5f}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the expected count of one belongs to that query alone.
        Log().Clear();
        EXPECT_TRUE(c.isDefault());
        EXPECT_EQ(Log().Count(LogKind::kWarning), 1);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key absent in TDRemoteConfig"));
    }
}

}  // namespace
}  // namespace Halvern::TableTesting
