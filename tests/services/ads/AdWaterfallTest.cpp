#include "tests/services/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

using Journal = std::vector<std::string>;

class AdWaterfallTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BuiltAds();
        (void)TakeJournal();
    }
    AdFullScreenInterface& Reward() { return FullScreen("Reward0"); }
};

// Units A (100), B (50), C (10) of one network: one is asked per pass, best first, and
// nothing more once the best one holds an ad.
TEST_F(AdWaterfallTest, PassesAskOneIdleUnitEachBestFirst) {
    ASSERT_EQ(Reward().waterfalls().size(), 1u);
    const AdWaterfall& waterfall = *Reward().waterfalls()[0];
    ASSERT_EQ(waterfall.handlers().size(), 3u);  // the same-key, unit-less and too-cheap rows have none
    EXPECT_EQ(waterfall.handlers()[0]->adConfig()->id(), "r_a");
    EXPECT_EQ(waterfall.handlers()[2]->adConfig()->id(), "r_c");

    Reward().PreLoadAd();
    Seconds(2.5f);
    EXPECT_TRUE(TakeJournal().empty());  // the first pass comes one period after the start
    Seconds(1.f);
    EXPECT_EQ(TakeJournal(), (Journal{"load:r_a"}));
    Seconds(3.f);
    EXPECT_EQ(TakeJournal(), (Journal{"load:r_b"}));
    Unit("r_a").Loaded();
    Seconds(3.f);
    EXPECT_TRUE(TakeJournal().empty());
    Seconds(30.f);
    EXPECT_TRUE(TakeJournal().empty());
}

// The rules of one pass over the states ahead of the first idle unit.
TEST_F(AdWaterfallTest, APassStopsAtALoadedUnitAndPassesOverFailedOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, AdState>> setup;  // unit and the state it is brought to
        Journal asked;
    };
    const std::vector<Case> cases = {
        {"B loaded while A still loads: nothing", {{"r_a", AdState::Loading}, {"r_b", AdState::Loaded}}, {}},
        {"A failed and waiting: B is asked", {{"r_a", AdState::Failed}}, {"load:r_b"}},
        {"A loading, B failed: C is asked", {{"r_a", AdState::Loading}, {"r_b", AdState::Failed}}, {"load:r_c"}},
        {"all busy: nothing", {{"r_a", AdState::Loading}, {"r_b", AdState::Loading}, {"r_c", AdState::Failed}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAdNetwork::Reset();
        (void)AdsMgr::ResetInstance();
        BuiltAds();
        for (const auto& [id, state] : c.setup) {
            ScriptedFullScreenHandler& unit = Unit(id);
            ASSERT_TRUE(unit.PreLoadAd());
            if (state == AdState::Loaded) unit.Loaded();
            if (state == AdState::Failed) unit.Fail(std::string("no fill"));
        }
        Step();
        (void)TakeJournal();
        Reward().waterfalls()[0]->OnLoadTimeTick(1);
        EXPECT_EQ(TakeJournal(), c.asked);
    }
}

// The loaded limit: with that many of the interface's units loaded a pass does nothing,
// not even the ready-state check.
TEST_F(AdWaterfallTest, NoPassRunsAtTheLoadedLimit) {
    AdInterface::MAX_LOADED_AD_COUNT = 1;
    int readyChanges = 0;
    Reward().On_AdStateUpdateEvent = [&readyChanges](bool) { ++readyChanges; };
    ScriptedFullScreenHandler& b = Unit("r_b");
    ASSERT_TRUE(b.PreLoadAd());
    b.Loaded();
    Step();
    EXPECT_EQ(readyChanges, 1);  // the load itself
    b.SetNetworkReady(false);    // the ready state would change at the next check
    (void)TakeJournal();
    Reward().waterfalls()[0]->OnLoadTimeTick(1);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(readyChanges, 1);
}

// Two loaded units of the candidate's eCPM or better hold it back, equal ones counted.
TEST_F(AdWaterfallTest, LoadedUnitsOfEqualPriceCountAgainstTheCandidate) {
    const std::string text =
        "Ad units\t\t\t\t\t\t\t\t\t\t\t\nstring\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring\n"
        "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos\n"
        "e_1\t2\tEq0\torvkit\t50\t\t0\t\tfalse\tfalse\tu-e1\t\n"
        "e_2\t2\tEq0\torvkit\t50\t\t0\t\tfalse\tfalse\tu-e2\t\n"
        "e_3\t2\tEq0\torvkit\t50\t\t0\t\tfalse\tfalse\tu-e3\t\n";
    ASSERT_TRUE(ParseText<TDAdConfigTable>(text));
    ScriptedAdNetwork::Reset();
    (void)AdsMgr::ResetInstance();
    BuiltAds();
    AdFullScreenInterface& eq = FullScreen("Eq0");
    EXPECT_EQ(eq.CalcualteHandlerSortInLoadedAd(50), 0);
    for (const char* id : {"e_2", "e_3"}) {
        ASSERT_TRUE(Unit(id).PreLoadAd());
        Unit(id).Loaded();
    }
    Step();
    EXPECT_EQ(eq.CalcualteHandlerSortInLoadedAd(50), 2);
    (void)TakeJournal();
    eq.waterfalls()[0]->OnLoadTimeTick(1);
    EXPECT_TRUE(TakeJournal().empty());
}

// One timer per waterfall, whatever the number of preloads; its period is the remote one.
TEST_F(AdWaterfallTest, ManyPreloadsStartOneTimerAtTheRemotePeriod) {
    SetRemote({{"ad_fullscreen_load_offset", "5"}});
    ScriptedAdNetwork::Reset();
    (void)AdsMgr::ResetInstance();
    BuiltAds();
    ScriptedAdNetwork::script().isAcceptingLoads = false;  // every pass asks r_a again
    for (int i = 0; i < 10; ++i) Reward().PreLoadAd();
    const int timer = Reward().waterfalls()[0]->reloadTimer();
    EXPECT_GT(timer, 0);
    Reward().PreLoadAd();
    EXPECT_EQ(Reward().waterfalls()[0]->reloadTimer(), timer);
    Seconds(4.5f);
    EXPECT_TRUE(TakeJournal().empty());
    Seconds(1.f);
    EXPECT_EQ(TakeJournal(), (Journal{"load:r_a"}));
    Seconds(5.f);
    EXPECT_EQ(TakeJournal(), (Journal{"load:r_a"}));
}

}  // namespace
}  // namespace Halvern::Testing
