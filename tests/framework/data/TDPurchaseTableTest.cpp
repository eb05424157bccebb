/*
 * Parses two products and finds them by row id and by store key. The store key used for lookups
 * and for the JSON list is the Android one in this run, while the iOS key remains readable on the
 * row.
 */
#include "framework/data/TDPurchaseTable.h"

#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Halvern::TableTesting {
namespace {

using Engine::LogKind;

class TDPurchaseTableTest : public TableTest {};

TEST_F(TDPurchaseTableTest, ProductsAreFoundByIdAndByStoreKey) {
    // The IsConsume column holds true in one row and 0 in the other, so both spellings pass
    // through the parser.
    const TableBytes bytes = Bytes(
        "Products\t\t\t\t\t\t\t\t\t\t\n"
        "string\tint\tstring\tint\tint\tbool\tint\tstring\tint\tstring\tstring\n"
        "Id\tItemID\tItemIcon\tPurchaseState\tProductType\tIsConsume\tPrice\tServiceKey\tItemNum\tIOSKey\tAndroidKey\n"
        "gem_1\t104\tgem_icon\t1\t0\ttrue\t99\tsvc_gem\t60\tios.gem1\tandroid.gem1\n"
        "coin_1\t103\tcoin_icon\t1\t1\t0\t199\tsvc_coin\t5000\tios.coin1\tandroid.coin1\n");
    ASSERT_TRUE(TDPurchaseTable::Parse(&bytes));

    const TDPurchase* gem = TDPurchaseTable::GetData("gem_1");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->itemID(), 104);
    EXPECT_EQ(gem->itemIcon(), "gem_icon");
    EXPECT_EQ(gem->GetPurchaseState(), 1);
    EXPECT_TRUE(gem->isConsume());
    EXPECT_EQ(gem->price(), 99);
    EXPECT_EQ(gem->itemNum(), 60);
    EXPECT_EQ(gem->serviceKey(), "svc_gem");
    EXPECT_EQ(gem->iOSKey(), "ios.gem1");
    EXPECT_EQ(TDPurchaseTable::GetConfigKey(*gem), "android.gem1");
    EXPECT_TRUE(gem->localPriceString().empty());
    // The price text is not a table column: it starts empty and is set on the live row through a
    // const pointer. A second lookup sees it because both calls lead to the same row.
    gem->SetLocalPriceString("R$ 4,99");
    EXPECT_EQ(TDPurchaseTable::GetData("gem_1")->localPriceString(), "R$ 4,99");

    // Comparing pointers shows that both lookups lead to one row object, not to equal copies.
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("android.coin1"), TDPurchaseTable::GetData("coin_1"));
    Log().Clear();
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("android.none"), nullptr);
    // An unknown store key gives null silently, while an unknown id below also leaves a warning.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);
    EXPECT_EQ(TDPurchaseTable::GetData("none"), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Can't find key none in TDPurchase"));

    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), R"(["android.gem1","android.coin1"])");
}

}  // namespace
}  // namespace Halvern::TableTesting
