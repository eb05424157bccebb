/*
 * Reads the ad and social tables through their static lookups and checks what survives the parse.
 * Each test loads the tables it needs with the base fixture's Load, then asks for rows by id,
 * interface or platform, and looks in the log for what the tables reported on the way.
 */
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/ads/TDAdSceneConfigTable.h"
#include "services/social/TDSocialAdapterTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using namespace Halvern;

// The result holds views, not copies, so it is good only while the text behind id() lives; callers
// compare it at once.
std::vector<std::string_view> Ids(const std::vector<const TDAdConfig*>& rows) {
    std::vector<std::string_view> ids;
    for (const TDAdConfig* row : rows) ids.push_back(row->id());
    return ids;
}

class AdTablesTest : public GameTableTest {};

TEST_F(AdTablesTest, AdUnitsKeepTheFirstRowOfAnIdAndLowerCaseTheirPlatform) {
    ASSERT_TRUE(Load<TDAdConfigTable>());
    // A repeated id is logged as an error but does not fail the load, which is why the assertion
    // above still passes.
    EXPECT_TRUE(HasError("Invaild,  TDConfigTable Id already exists reward_1"));
    const TDAdConfig& reward = *TDAdConfigTable::GetData("reward_1");
    EXPECT_EQ(reward.unitID(), "unit-r1");
    EXPECT_EQ(reward.adPlatform(), "orvkit");
    EXPECT_TRUE(reward.isBirthDayConfiged());
    EXPECT_EQ(reward.GetBirthDayTime(), Engine::DateTime(2001, 5, 7));
    EXPECT_FALSE(TDAdConfigTable::GetData("inter_1")->isBirthDayConfiged());  // 2001_5
    EXPECT_EQ(Ids(TDAdConfigTable::GetAdDataByInterface("Reward0")), (std::vector<std::string_view>{"reward_1"}));
    // The queried platform is trimmed and lower-cased before the match, so " ORVKIT " finds the
    // rows kept as "orvkit".
    EXPECT_EQ(Ids(TDAdConfigTable::GetAdDataByPlatform(" ORVKIT ")),
              (std::vector<std::string_view>{"reward_1", "inter_1"}));
    EXPECT_EQ(Ids(TDAdConfigTable::GetAdDataByPlatformAndType("orvkit", 1)), (std::vector<std::string_view>{"inter_1"}));
}

TEST_F(AdTablesTest, PlacementsWithoutAPacingGroupColumnShareGroupZero) {
    ASSERT_TRUE(Load<TDAdPlacementTable>());
    ASSERT_TRUE(Load<TDAdNativeViewTable>());
    for (const TDAdPlacement& placement : TDAdPlacementTable::dataList()) EXPECT_EQ(placement.timeIntervalGroup(), 0);
    EXPECT_EQ(TDAdPlacementTable::GetData("MainInter")->timeInterval(), 30);
    EXPECT_TRUE(TDAdPlacementTable::GetData("MainInter")->rewardWhenDisable());
    // Unlike the platform, the width type keeps the case of its cell: "Ratio" here and "ratio" for
    // Mix1.
    EXPECT_EQ(TDAdNativeViewTable::GetData("Mix0")->widthType(), "Ratio");
    EXPECT_FLOAT_EQ(TDAdNativeViewTable::GetData("Mix0")->width(), 0.5f);
    EXPECT_EQ(TDAdNativeViewTable::GetData("Mix1")->widthType(), "ratio");
    // Emptied so that the warning checked below can only come from the lookup that follows.
    Log().Clear();
    EXPECT_EQ(TDAdSceneConfigTable::GetData("LevelMixView"), nullptr);  // never read
    EXPECT_TRUE(HasWarning("Can't find key LevelMixView in TDAdSceneConfig"));
}

TEST_F(AdTablesTest, SocialTextsReadByTheirIds) {
    ASSERT_TRUE(Load<TDSocialAdapterTable>());
    EXPECT_EQ(TDSocialAdapterTable::count(), 3);
    EXPECT_EQ(TDSocialAdapterTable::GetData("share_Count")->param1(), "2");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Parse Success TDSocialAdapter"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
