#include "tests/services/ads/AdsFixture.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

class AdPlacementTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BuiltAds();
    }
    static AdPlacement& Placement(const std::string& id) { return *AdsMgr::S().GetAdPlacement(id); }
};

// Intervals count from the application's start; placements of one group share the last
// show and each waits its own interval after it; a negative group keeps its own time.
TEST_F(AdPlacementTest, IntervalsAloneAndInGroupsFollowTheRealClock) {
    AdPlacement& inter = Placement("MainInter");   // 60 s, group 0
    AdPlacement& shorter = Placement("ShortInter"); // 20 s, group 0
    AdPlacement& solo = Placement("SoloReward");    // 30 s, own time
    AdPlacement& free = Placement("FreeReward");    // no interval, group 0
    EXPECT_FALSE(inter.IsTimeShowAble());  // the first 60 s after the start
    EXPECT_FALSE(solo.IsTimeShowAble());
    EXPECT_TRUE(free.IsTimeShowAble());
    Seconds(61.f);
    EXPECT_TRUE(inter.IsTimeShowAble());
    EXPECT_TRUE(solo.IsTimeShowAble());

    inter.RecordShowTime();
    EXPECT_FALSE(shorter.IsTimeShowAble());
    EXPECT_TRUE(solo.IsTimeShowAble());  // another pacing
    Seconds(20.f);
    EXPECT_TRUE(shorter.IsTimeShowAble());
    EXPECT_FALSE(inter.IsTimeShowAble());
    Seconds(40.f);
    EXPECT_TRUE(inter.IsTimeShowAble());

    free.RecordShowTime();  // always showable, but it still moves its group's time
    EXPECT_TRUE(free.IsTimeShowAble());
    EXPECT_FALSE(shorter.IsTimeShowAble());
    solo.RecordShowTime();
    EXPECT_FLOAT_EQ(solo.lastShowTime(), inter.lastShowTime());
    EXPECT_FALSE(solo.IsTimeShowAble());
}

// Interface names are checked once at the build; a bad second name leaves the first in use.
TEST_F(AdPlacementTest, PlacementsNamingMissingInterfacesAreLoggedAndStillServe) {
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find AdInterface For AdPlacement:BadSecond"));
    EXPECT_EQ(AdsMgr::S().GetAdInterfaceByPlacementID("BadSecond", 0), AdsMgr::S().GetAdInterface("Reward0"));
    EXPECT_EQ(AdsMgr::S().GetAdInterfaceByPlacementID("BadSecond", 1), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Find AdInterface For Ad:BadSecond"));
    EXPECT_EQ(AdsMgr::S().GetAdInterfaceByPlacementID("NoFirst", 1), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invalid AdInterface For Ad:NoFirst"));
    EXPECT_EQ(AdsMgr::S().GetAdInterfaceByPlacementID("Nowhere", 0), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Placement:Nowhere"));
    EXPECT_EQ(AdsMgr::S().GetAdInterfaceByPlacementID("MainInter", 1), AdsMgr::S().GetAdInterface("Reward0"));
}

}  // namespace
}  // namespace Halvern::Testing
