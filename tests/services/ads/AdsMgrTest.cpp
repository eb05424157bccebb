#include "tests/services/ads/AdsFixture.h"

#include "framework/core/EngineEventID.h"
#include "services/ads/AdBannerInterface.h"
#include "services/ads/AdMixAdInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

class AdsMgrTest : public AdsFixture {};

// The data need the registered adapter and the read tables; the two callers (the SDK
// start-up after the permission answer, the start process after the tables) may come in
// any order, a preload may be asked before either, and the build happens exactly once.
TEST_F(AdsMgrTest, AdDataAreBuiltOnceWhicheverCallerComesFirst) {
    using Step = std::function<void(AdsMgr&)>;
    const Step sdk = [](AdsMgr& ads) {  // the permission answer's continuation
        ads.Init();
        ads.InitAllAdData();
        ads.PreloadAllAd();
    };
    const Step tables = [](AdsMgr& ads) {  // the start process's module node
        ads.MarkTablesRead();
        ads.InitAllAdData();
    };
    const Step gameplay = [](AdsMgr& ads) { ads.PreloadAllAd(); };  // the gameplay start
    struct Case {
        const char* name;
        std::vector<Step> order;
    };
    const std::vector<Case> cases = {
        {"permission answered first", {sdk, tables, gameplay}},
        {"permission answered late", {tables, gameplay, sdk}},
        {"permission answered after the tables", {tables, sdk, gameplay}},
        {"gameplay before everything", {gameplay, tables, sdk}},
        {"each caller twice", {tables, sdk, tables, sdk, gameplay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAdNetwork::Reset();
        AdsMgr& ads = AdsMgr::ResetInstance();
        for (std::size_t i = 0; i + 1 < c.order.size(); ++i) {
            c.order[i](ads);
            EXPECT_FALSE(ads.isAdDataInit() && ScriptedAdNetwork::handlers().empty());
        }
        c.order.back()(ads);
        ASSERT_TRUE(ads.isAdDataInit());
        EXPECT_EQ(ads.platformCount(), 1);
        EXPECT_EQ(ScriptedAdNetwork::handlers().size(), 9u);  // built once: one handler per served unit
        const auto* adapter = dynamic_cast<ScriptedAdAdapter*>(ads.GetAdAdapter("orvkit"));
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->dataInitCount(), 1);
        // The preload was asked in every order: the waterfalls run.
        EXPECT_GT(FullScreen("Reward0").waterfalls()[0]->reloadTimer(), 0);
        EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Not Find AdAdapter For Ad:"));
    }
}

// What the table builds: interfaces by the first row's type, handlers by key, none for
// units without an id or below -99999, no interface for native or unknown types.
TEST_F(AdsMgrTest, InterfacesAndHandlersFollowTheRows) {
    StartedHub(HubConfig());
    AdapterJournal().clear();
    AdsMgr& ads = BuiltAds();
    EXPECT_EQ(ads.GetAdInterface("Inter0")->adType(), AdType::Interstitial);
    EXPECT_EQ(ads.GetAdInterface("Inter0")->GetHandlerList().size(), 2u);  // its type-2 row joins it
    EXPECT_NE(dynamic_cast<AdBannerInterface*>(ads.GetAdInterface("Banner0")), nullptr);
    EXPECT_NE(dynamic_cast<AdMixAdInterface*>(ads.GetAdInterface("Mix0")), nullptr);
    EXPECT_EQ(ads.GetAdInterface("Splash0")->adType(), AdType::SplashAD);
    EXPECT_EQ(ads.GetAdInterface("Native0"), nullptr);
    EXPECT_EQ(ads.GetAdInterface("Six0"), nullptr);
    std::vector<std::string> ids;
    for (const AdHandler* handler : ads.GetAdInterface("Reward0")->GetHandlerList()) ids.emplace_back(handler->adConfig()->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"r_a", "r_b", "r_c"}));
    int failures = 0;
    for (const std::string& entry : AdapterJournal()) failures += entry == "rec1.CustomEvent(InterfaceInitFailed, 3)" ? 1 : 0;
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(ads.GetAfPlatformName("orvkit"), "orvkit");
    EXPECT_EQ(ads.GetNativeAdHandler("Native0"), nullptr);
}

// The mixed interface's size from its row on a 1080 x 1920 screen.
TEST_F(AdsMgrTest, MixedAdsAreSizedFromTheirRow) {
    auto& mix = dynamic_cast<AdMixAdInterface&>(*BuiltAds().GetAdInterface("Mix0"));
    EXPECT_EQ(mix.width(), 359);   // 0.333 of 1080, cut towards zero
    EXPECT_EQ(mix.height(), 300);  // 300.5 pixels
    EXPECT_EQ(mix.adStyle(), "mix_card");
    EXPECT_EQ(mix.adInteractAreas(), (std::vector<std::string>{"title", "button"}));
}

// Switched off or naming an unknown class, the ad system registers no adapter.
TEST_F(AdsMgrTest, AdsWithoutAnAdapterBuildInterfacesWithoutHandlers) {
    struct Case {
        const char* config;
        const char* line;
        Engine::LogKind kind;
    };
    const std::vector<Case> cases = {
        {R"({ "adsConfig": { "isEnable": false } })", "Ads System Is Not Enable.", Engine::LogKind::kWarning},
        {R"({ "adsConfig": { "taurusXAdAdsConfig": { "adapterClassName": "Halvern.Nobody" } } })", "Not Support Ads:Halvern.Nobody",
         Engine::LogKind::kWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_NE(SDKConfig::SetForTest(c.config), nullptr);
        ScriptedAdNetwork::Reset();
        (void)AdsMgr::ResetInstance();
        AdsMgr& ads = BuiltAds();
        EXPECT_TRUE(Log().Contains(c.kind, c.line));
        EXPECT_EQ(ads.platformCount(), 0);
        EXPECT_TRUE(ads.GetAdInterface("Reward0")->GetHandlerList().empty());
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find AdAdapter For Ad:r_a"));
    }
}

// The remote limits replace the built-in ones only past their thresholds.
TEST_F(AdsMgrTest, RemoteLimitsApplyOnlyPastTheirThresholds) {
    SetRemote({{"ad_fullscreen_load_offset", "1"}, {"ad_failed_wait_duration", "1"}, {"ad_max_loaded_count", "0"}});
    BuiltAds();
    EXPECT_FLOAT_EQ(AdInterface::FULLSCREEN_AD_LOAD_OFFSET, 3.f);
    EXPECT_EQ(AdInterface::AD_FAILED_WAIT_DURATION, 50);
    EXPECT_EQ(AdInterface::MAX_LOADED_AD_COUNT, 12);
    SetRemote({{"ad_fullscreen_load_offset", "1.5"}, {"ad_failed_wait_duration", "2"}, {"ad_max_loaded_count", "4"}});
    AdsMgr::S().ReInitAllAdData();
    EXPECT_FLOAT_EQ(AdInterface::FULLSCREEN_AD_LOAD_OFFSET, 1.5f);
    EXPECT_EQ(AdInterface::AD_FAILED_WAIT_DURATION, 2);
    EXPECT_EQ(AdInterface::MAX_LOADED_AD_COUNT, 4);
}

// The no-ads switch: read at Init (any value above 0 is on), stored and announced only on
// a change, hiding every ad when it goes on.
TEST_F(AdsMgrTest, NoAdsSwitchIsReadStoredAndAnnounced) {
    Engine::Preferences::SetInt(AdsMgr::KEY_NO_ADS, 2);
    AdsMgr& ads = BuiltAds();
    EXPECT_TRUE(ads.isNoAdsMode());
    Counter changes;
    ASSERT_TRUE(EventSystem::S().Register(SDKEventID::OnNoAdModeChange, OnEvent(&changes, &Counter::On)));
    ads.SetIsNoAdsMode(true);
    EXPECT_EQ(changes.count, 0);
    ads.SetIsNoAdsMode(false);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(Engine::Preferences::GetInt(AdsMgr::KEY_NO_ADS, -1), 0);
    ads.ShowBannerAd("MainReward", AdSize::Banner, AdPosition::Top, 0, 0, false);  // a full-screen interface: refused
    ads.SetIsNoAdsMode(true);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(Engine::Preferences::GetInt(AdsMgr::KEY_NO_ADS, -1), 1);
    EventSystem::S().UnRegister(SDKEventID::OnNoAdModeChange, OnEvent(&changes, &Counter::On));
}

// Preloading reaches the full-screen and mixed interfaces only.
TEST_F(AdsMgrTest, PreloadSkipsBannersAndSplashes) {
    AdsMgr& ads = BuiltAds();
    (void)TakeJournal();
    ads.PreloadAllAd();
    Seconds(3.5f);
    std::vector<std::string> asked = TakeJournal();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"load:i_a", "load:m_a", "load:r_a"}));
}

// A full-screen show whose close never comes counts as closed after the bounded wait, with
// a warning, so the next show is allowed; a late close of it changes nothing.
TEST_F(AdsMgrTest, AShowWhoseCloseNeverComesIsSettledAfterTheBoundedWait) {
    BuiltAds();
    AdFullScreenInterface& reward = FullScreen("Reward0");
    RecordingAdListener listener;
    reward.SetAdEventListener(&listener);
    ScriptedFullScreenHandler& a = Unit("r_a");
    ScriptedFullScreenHandler& b = Unit("r_b");
    for (ScriptedFullScreenHandler* unit : {&a, &b}) {
        ASSERT_TRUE(unit->PreLoadAd());
        unit->Loaded();
    }
    Step();
    listener.events.clear();
    ASSERT_TRUE(reward.ShowAd("first"));
    EXPECT_EQ(a.adState(), AdState::Showing);
    EXPECT_FALSE(reward.ShowAd("second"));  // one show at a time
    Seconds(AdFullScreenInterface::kShowCloseTimeoutSeconds - 1.f);
    EXPECT_FALSE(reward.ShowAd("second"));
    Seconds(1.5f);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "AD-Show of r_a on Reward0 got no close from the network; counted as closed"));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"close"}));
    EXPECT_EQ(a.adState(), AdState::NONE);
    EXPECT_FALSE(reward.isShowing());
    ASSERT_TRUE(b.isAdReady());
    EXPECT_TRUE(reward.ShowAd("second"));  // the next loaded unit
    EXPECT_EQ(b.adState(), AdState::Showing);
    a.HandleOnAdClosed();  // the lost close turns up at last
    Step();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(reward.isShowing());
    b.HandleOnAdClosed();
    Step();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"close", "close"}));
    reward.SetAdEventListener(nullptr);
}

// When the game is back in front and the close still has not come, the show counts as
// closed a few seconds later; a close that comes in that time is the one that counts.
TEST_F(AdsMgrTest, RegainedFocusSettlesAShowThatNeverClosed) {
    BuiltAds();
    AdFullScreenInterface& reward = FullScreen("Reward0");
    RecordingAdListener listener;
    reward.SetAdEventListener(&listener);
    ScriptedFullScreenHandler& a = Unit("r_a");
    ASSERT_TRUE(a.PreLoadAd());
    a.Loaded();
    Step();
    listener.events.clear();
    ASSERT_TRUE(reward.ShowAd("first"));
    a.HandleOnAdRewarded();
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, EventParam{Engine::Value(true)});
    Seconds(1.f);
    EXPECT_TRUE(reward.isShowing());
    Seconds(AdFullScreenInterface::kFocusGraceSeconds);
    EXPECT_FALSE(reward.isShowing());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"reward", "close"}));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "counted as closed"));
    EXPECT_EQ(reward.adLogger().journal().back(), "ipu:r_a");  // it had rewarded

    // A close within the grace is the real one: no warning, nothing settled twice.
    Log().Clear();
    listener.events.clear();
    Seconds(4.f);  // the waterfall asks r_a again
    a.Loaded();
    Step();
    ASSERT_TRUE(reward.ShowAd("again"));
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, EventParam{Engine::Value(true)});
    a.HandleOnAdClosed();
    Seconds(AdFullScreenInterface::kFocusGraceSeconds + 1.f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"load", "close"}));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kWarning, "counted as closed"));
    reward.SetAdEventListener(nullptr);
}

// The game's entry: ready by placement, and a show whose result comes with the close.
TEST_F(AdsMgrTest, ShowByPlacementReportsRewardAndClose) {
    AdsMgr& ads = BuiltAds();
    std::vector<AdShowOutcome> outcomes;
    const auto record = [&outcomes](const AdShowOutcome& outcome) { outcomes.push_back(outcome); };
    EXPECT_FALSE(ads.IsPlacementReady("MainReward"));
    ads.ShowAdByPlacement("MainReward", record);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].isShown);

    ScriptedFullScreenHandler& a = Unit("r_a");
    ASSERT_TRUE(a.PreLoadAd());
    a.Loaded();
    Step();
    EXPECT_TRUE(ads.IsPlacementReady("MainReward"));
    EXPECT_FALSE(ads.IsPlacementReady("OffReward"));  // switched off
    ads.ShowAdByPlacement("MainReward", record);
    EXPECT_EQ(outcomes.size(), 1u);
    a.HandleOnAdRewarded();
    a.HandleOnAdClick();
    a.HandleOnAdClosed();
    Step();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1].isShown);
    EXPECT_TRUE(outcomes[1].isRewarded);
    EXPECT_TRUE(outcomes[1].isClicked);
    EXPECT_EQ(outcomes[1].rewardId, "MainReward");
    EXPECT_EQ(FullScreen("Reward0").adEventListener(), nullptr);
}

// From the shipped rows, the scripted network fills the rewarded and interstitial
// interfaces, and readiness follows its loads and failures.
TEST_F(AdsMgrTest, ShippedRowsServeRewardedAndInterstitialAds) {
    LoadTables(ShippedConfigFolder());
    AdsMgr& ads = BuiltAds();
    ads.PreloadAllAd();
    AdInterface& reward = *ads.GetAdInterface("Reward0");
    AdInterface& inter = *ads.GetAdInterface("Inter0");
    EXPECT_GE(reward.GetHandlerList().size(), 3u);
    EXPECT_GE(inter.GetHandlerList().size(), 3u);
    EXPECT_FALSE(reward.isAdReady());
    Seconds(3.5f);
    std::vector<std::string> asked = TakeJournal();
    ASSERT_FALSE(asked.empty());
    ScriptedFullScreenHandler& bestReward = Unit(std::string(reward.GetHandlerList().front()->adConfig()->id()));
    ScriptedFullScreenHandler& bestInter = Unit(std::string(inter.GetHandlerList().front()->adConfig()->id()));
    bestReward.Fail(std::string("no fill"));
    Step();
    EXPECT_FALSE(reward.isAdReady());
    Seconds(3.f);  // the next unit of the rewarded waterfall is asked and loads
    ScriptedFullScreenHandler& second = Unit(std::string(reward.GetHandlerList()[1]->adConfig()->id()));
    EXPECT_EQ(second.adState(), AdState::Loading);
    second.Loaded();
    bestInter.Loaded();
    Step();
    EXPECT_TRUE(reward.isAdReady());
    EXPECT_TRUE(inter.isAdReady());
    EXPECT_TRUE(ServiceHooks::GetAds() == nullptr || ServiceHooks::GetAds()->IsAdReady("Reward0"));
    AdInterface::SetInterstitialGate([] { return false; });
    EXPECT_FALSE(inter.isAdReady());  // the player-value pacing holds interstitials back
    AdInterface::SetInterstitialGate(nullptr);
}

}  // namespace
}  // namespace Halvern::Testing
