#include "tests/services/ads/AdsFixture.h"

#include "services/ads/ADVideoPanel.h"
#include "services/ads/AdBannerInterface.h"
#include "services/ads/AdTestPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

using Journal = std::vector<std::string>;

class AdBannerTest : public AdsFixture {};

// A banner still loading 5 s after its show is passed over for the next unit; a banner
// kept on screen is refreshed at the first 31-second tick after 30 s shown; hiding stops it.
TEST_F(AdBannerTest, BannersMoveOnFromASlowUnitAndRefreshWhileShown) {
    BuiltAds();
    auto& banner = dynamic_cast<AdBannerInterface&>(*AdsMgr::S().GetAdInterface("Banner0"));
    (void)TakeJournal();
    ASSERT_TRUE(banner.ShowAd(""));
    EXPECT_FALSE(banner.ShowAd(""));  // already shown
    EXPECT_EQ(TakeJournal(), (Journal{"load:b_a", "show:b_a", "refresh:b_a"}));
    Seconds(5.5f);
    EXPECT_EQ(TakeJournal(), (Journal{"hide:b_a", "load:b_b", "show:b_b", "refresh:b_b"}));
    EXPECT_EQ(Unit<ScriptedBannerHandler>("b_a").adState(), AdState::Failed);
    Unit<ScriptedBannerHandler>("b_b").Loaded();
    Seconds(25.f);
    EXPECT_TRUE(TakeJournal().empty());
    Seconds(6.f);  // the 31-second tick after the last show
    EXPECT_EQ(TakeJournal(), (Journal{"refresh:b_b"}));
    banner.HideAd();
    EXPECT_EQ(TakeJournal(), (Journal{"hide:b_b"}));
    EXPECT_EQ(banner.currentHandler(), nullptr);
    Seconds(40.f);
    EXPECT_TRUE(TakeJournal().empty());
}

// The debug panels' fixed texts.
TEST_F(AdBannerTest, DebugPanelsNameStatesAsTestersRead) {
    EXPECT_EQ(AdTestPanel::AdState2Name(0), "NONE");
    EXPECT_EQ(AdTestPanel::AdState2Name(3), "Showing");
    EXPECT_EQ(AdTestPanel::AdState2Name(4), "");
    BuiltAds();
    ScriptedFullScreenHandler& unit = Unit("r_a");
    EXPECT_EQ(VideoItem::StateText(unit), "False");
    ASSERT_TRUE(unit.PreLoadAd());
    EXPECT_EQ(VideoItem::StateText(unit), "AD Loading");
    unit.Loaded();
    Step();
    EXPECT_EQ(VideoItem::StateText(unit), "True");
    unit.Fail(std::string("no fill"));
    Step();
    EXPECT_EQ(VideoItem::StateText(unit), "AD Load Failed");
}

}  // namespace
}  // namespace Halvern::Testing
