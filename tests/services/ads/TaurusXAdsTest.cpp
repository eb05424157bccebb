#include "framework/core/EventSystem.h"
#include "framework/core/SDKEventID.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/ads/TaurusXAdBannerHandler.h"
#include "services/ads/TaurusXAdInterstitialHandler.h"
#include "services/ads/TaurusXAdMixFullScreenHandler.h"
#include "services/ads/TaurusXAdMixViewHandler.h"
#include "services/ads/TaurusXAdRewardedVideoHandler.h"
#include "services/ads/TaurusXAdsAdapter.h"
#include "services/sdk/FirebaseMgr.h"
#include "services/sdk/GgMgr.h"
#include "services/sdk/TaichiMgr.h"
#include "services/standins/Firebase.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/TaurusXAds.h"
#include "tests/services/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace Halvern::Testing {
namespace {

using TaurusX::LineItem;
using TaurusX::Network;
using TaurusX::SecondaryLineItem;
using TaurusX::TaurusXAds;
using TaurusX::UnitScript;

// The mediation network's adapter built by the ads manager over the network's stand-in, with
// one unit of each ad type; the stand-in answers from its own thread.
class TaurusXAdsTest : public AdsFixture {
protected:
    static constexpr const char* kConfig = R"({ "adsConfig": { "isEnable": true,
        "taurusXAdAdsConfig": { "adapterClassName": "Halvern.TaurusXAdsAdapter", "appIDAndroid": "app-7301" } } })";

    void SetUp() override {
        AdsFixture::SetUp();
        TaurusXAds::ResetForTest();
        StandinRecorder::Reset();
        TaurusXAdsAdapter::Register();
        ASSERT_NE(SDKConfig::SetForTest(kConfig), nullptr);
        ASSERT_TRUE(ParseText<TDAdConfigTable>(
            "Ad units\t\t\t\t\t\t\t\t\t\t\t\n"
            "string\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring\n"
            "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos\n"
            "t_r\t2\tReward0\torvkit\t100\t\t0\t\tfalse\tfalse\tu-tr\t\n"
            "t_i\t1\tInter0\torvkit\t100\t\t0\t\tfalse\tfalse\tu-ti\t\n"
            "t_b\t0\tBanner0\torvkit\t30\t\t0\t\tfalse\tfalse\tu-tb\t\n"
            "t_m\t7\tMix0\torvkit\t90\t\t0\t\tfalse\tfalse\tu-tm\t\n"
            "t_f\t8\tMixFull0\torvkit\t80\t\t0\t\tfalse\tfalse\tu-tf\t\n"
            "t_n\t3\tNative0\torvkit\t10\t\t0\t\tfalse\tfalse\tu-tn\t\n"
            "t_s\t4\tSplash0\torvkit\t60\t\t0\t\tfalse\tfalse\tu-ts\t\n"));
        (void)AdsMgr::ResetInstance();
        EventSystem::S().Register(SDKEventID::OnAdECPM, OnEvent(this, &TaurusXAdsTest::OnEcpm));
        EventSystem::S().Register(SDKEventID::OnMixViewViewClicked, OnEvent(this, &TaurusXAdsTest::OnMixClicked));
    }
    void TearDown() override {
        EventSystem::S().UnRegister(SDKEventID::OnAdECPM, OnEvent(this, &TaurusXAdsTest::OnEcpm));
        EventSystem::S().UnRegister(SDKEventID::OnMixViewViewClicked, OnEvent(this, &TaurusXAdsTest::OnMixClicked));
        for (AdInterface* adInterface : m_Listened) adInterface->SetAdEventListener(nullptr);
        (void)AdsMgr::ResetInstance();  // the handlers and their network objects go before the stand-in resets
        TaurusXAds::ResetForTest();
        AdsFixture::TearDown();
    }

    // A new manager and network, as at a new start.
    void Fresh() {
        for (AdInterface* adInterface : m_Listened) adInterface->SetAdEventListener(nullptr);
        m_Listened.clear();
        (void)AdsMgr::ResetInstance();
        TaurusXAds::ResetForTest();
        StandinRecorder::Reset();
        AdHandler::PlatformAdHandlerState::ResetForTest();
        m_Listener.events.clear();
        m_Ecpms.clear();
        m_EcpmThreads.clear();
        m_MixClicks = 0;
    }
    // The manager built and its units asked to load, as at start-up.
    AdsMgr& Started(std::initializer_list<const char*> listened = {}) {
        AdsMgr& ads = BuiltAds();
        for (const char* name : listened) Listen(name);
        ads.PreloadAllAd();
        Seconds(static_cast<float>(AdInterface::FULLSCREEN_AD_LOAD_OFFSET) + 0.2f);  // the load timers' first tick
        return ads;
    }
    // Lets the network answer, then the frames that hand its answers to the main thread.
    void Settle() {
        ASSERT_TRUE(TaurusXAds::WaitForAnswers());
        StepFrames(2);
    }
    AdInterface& Interface(const std::string& name) {
        AdInterface* found = AdsMgr::S().GetAdInterface(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    template <class H>
    H* Handler(const std::string& name) {
        const std::vector<AdHandler*>& list = Interface(name).GetHandlerList();
        return list.empty() ? nullptr : dynamic_cast<H*>(list.front());
    }
    void Listen(const std::string& name) {
        Interface(name).SetAdEventListener(&m_Listener);
        m_Listened.push_back(&Interface(name));
    }
    static int CallCount(const std::string& method) { return static_cast<int>(StandinRecorder::CallsOf("taurusx", method).size()); }
    static bool HasCall(const std::string& line) {
        const std::vector<std::string> lines = StandinRecorder::Lines("taurusx");
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    void OnEcpm(int /*key*/, const EventParam& param) {
        m_EcpmThreads.push_back(std::this_thread::get_id());
        m_Ecpms.push_back(param.empty() ? -1.f : param.front().Get<float>(-1.f));
    }
    void OnMixClicked(int /*key*/, const EventParam& /*param*/) {
        ++m_MixClicks;
        m_EcpmThreads.push_back(std::this_thread::get_id());
    }
    // Every bus event came on the test's (main) thread.
    [[nodiscard]] bool AllOnMainThread() const {
        return std::all_of(m_EcpmThreads.begin(), m_EcpmThreads.end(), [](std::thread::id id) { return id == std::this_thread::get_id(); });
    }

    RecordingAdListener m_Listener;
    std::vector<AdInterface*> m_Listened;
    std::vector<float> m_Ecpms;
    std::vector<std::thread::id> m_EcpmThreads;
    int m_MixClicks = 0;
};

// The start: logging, consent, the configured application id; then one handler kind per served type.
TEST_F(TaurusXAdsTest, AdapterStartsTheNetworkAndMakesEachServedKind) {
    Started();
    const std::vector<std::string> start = StandinRecorder::Lines("taurusx");
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(start[0], "taurusx.SetLogEnable(true)");
    EXPECT_EQ(start[1], "taurusx.SetGdprConsent(true)");
    EXPECT_EQ(start[2], "taurusx.Init(app-7301)");
    ASSERT_NE(TaurusXAdsAdapter::config(), nullptr);
    EXPECT_EQ(TaurusXAdsAdapter::config()->appIDAndroid, "app-7301");

    EXPECT_NE(Handler<TaurusXAdRewardedVideoHandler>("Reward0"), nullptr);
    EXPECT_NE(Handler<TaurusXAdInterstitialHandler>("Inter0"), nullptr);
    EXPECT_NE(Handler<TaurusXAdBannerHandler>("Banner0"), nullptr);
    EXPECT_NE(Handler<TaurusXAdMixViewHandler>("Mix0"), nullptr);
    EXPECT_NE(Handler<TaurusXAdMixFullScreenHandler>("MixFull0"), nullptr);
    // The network serves no native, splash or app-wall units through handlers.
    for (const char* none : {"Native0", "Splash0"}) {
        SCOPED_TRACE(none);
        const AdInterface* found = AdsMgr::S().GetAdInterface(none);
        EXPECT_TRUE(!found || found->GetHandlerList().empty());
    }
    TaurusXAdsAdapter adapter;
    EXPECT_EQ(adapter.adPlatform(), "orvkit");
    EXPECT_EQ(adapter.CreateNativeAdHandler(), nullptr);
    EXPECT_EQ(adapter.CreateSplashAdHandler(), nullptr);
    EXPECT_EQ(adapter.CreateAppWallHandler(), nullptr);
    EXPECT_EQ(Handler<TaurusXAdRewardedVideoHandler>("Reward0")->ToString(), "#OrvaneRewardVideo:t_r");
    EXPECT_EQ(Handler<TaurusXAdInterstitialHandler>("Inter0")->ToString(), "#OrvaneInterstitial:t_i");
    EXPECT_EQ(Handler<TaurusXAdBannerHandler>("Banner0")->ToString(), "#OrvaneBanner:t_b");
}

// One watched video is one reward, however many reward notices the network sends; each close
// reports the ad's eCPM on the main thread (a mediating network's inner line item, or 0).
TEST_F(TaurusXAdsTest, RewardedShowRewardsOnceAndReportsItsEcpm) {
    struct Case {
        const char* name;
        bool isRewarding;
        int rewardNotices;
        LineItem lineItem;
        std::vector<std::string> heard;  // from the show on: the network loads the next ad itself
        float ecpm;
    };
    const std::vector<Case> cases = {
        {"watched, one notice", true, 1, LineItem(Network::AdMob, 2.5f), {"reward", "close", "load"}, 2.5f},
        {"watched, three notices", true, 3, LineItem(Network::Facebook, 1.25f), {"reward", "close", "load"}, 1.25f},
        {"closed early", false, 0, LineItem(Network::AdMob, 3.f), {"close", "load"}, 3.f},
        {"through a mediator", true, 1, LineItem(Network::AppLovin_Max, 9.f, SecondaryLineItem(4.5f)), {"reward", "close", "load"}, 4.5f},
        {"mediator without its unit", true, 2, LineItem(Network::TradPlus, 7.f), {"reward", "close", "load"}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        UnitScript script;
        script.isRewarding = c.isRewarding;
        script.rewardNotices = c.rewardNotices;
        script.lineItem = c.lineItem;
        script.closeDelayMs = 5;
        TaurusXAds::Script("u-tr", script);
        Started({"Reward0"});
        Settle();
        auto* unit = Handler<TaurusXAdRewardedVideoHandler>("Reward0");
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->isAdReady());
        EXPECT_EQ(unit->adState(), AdState::Loaded);
        m_Listener.events.clear();
        ASSERT_TRUE(unit->ShowAd());
        EXPECT_EQ(unit->adState(), AdState::Showing);
        Settle();
        EXPECT_EQ(m_Listener.events, c.heard);
        ASSERT_EQ(m_Ecpms.size(), 1u);
        EXPECT_FLOAT_EQ(m_Ecpms[0], c.ecpm);
        EXPECT_TRUE(AllOnMainThread());
        // The network's object loads the next ad on its own: ready again, one load request.
        EXPECT_TRUE(unit->isAdReady());
        EXPECT_EQ(CallCount("RewardedVideoAd.LoadAd"), 1);
        EXPECT_TRUE(HasCall("taurusx.RewardedVideoAd.Show(u-tr)"));
    }
}

// A failed load carries the network's text; a show without an ad changes nothing.
TEST_F(TaurusXAdsTest, InterstitialShowsClosesAndFails) {
    UnitScript script;
    script.loadDelayMs = 20;
    TaurusXAds::Script("u-ti", script);
    Started({"Inter0"});
    auto* unit = Handler<TaurusXAdInterstitialHandler>("Inter0");
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->ShowAd());  // still loading
    Settle();
    m_Listener.events.clear();
    ASSERT_TRUE(unit->ShowAd());
    Settle();
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"close", "load"}));
    EXPECT_EQ(m_Ecpms.size(), 1u);

    // A fresh unit whose every load fails.
    Fresh();
    script.failureText = "Internal error";
    TaurusXAds::Script("u-ti", script);
    Started({"Inter0"});
    Settle();
    unit = Handler<TaurusXAdInterstitialHandler>("Inter0");
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(unit->adState(), AdState::Failed);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "AD-AdLoadFailed:t_i-Internal error"));
    EXPECT_FALSE(unit->ShowAd());
    EXPECT_EQ(CallCount("InterstitialAd.Show"), 0);
}

// Placed at the anchor or the grid point; every preload and refresh asks the network again,
// with one subscription per event; a hidden banner still reports its eCPM.
TEST_F(TaurusXAdsTest, BannerPlacesLoadsAndHides) {
    UnitScript script;
    script.loadDelayMs = 50;  // both preloads come while the network is still loading
    TaurusXAds::Script("u-tb", script);
    Started({"Banner0"});
    auto* unit = Handler<TaurusXAdBannerHandler>("Banner0");
    ASSERT_NE(unit, nullptr);
    const int loadsBefore = CallCount("BannerAd.LoadAd");
    EXPECT_TRUE(unit->PreLoadAd());
    EXPECT_TRUE(unit->PreLoadAd());
    EXPECT_EQ(CallCount("BannerAd.LoadAd"), loadsBefore + 2);
    Settle();
    // One load answered while loading counts once: one listener per event.
    EXPECT_EQ(std::count(m_Listener.events.begin(), m_Listener.events.end(), "load"), 1);

    Interface("Banner0").SetAdPosition(AdPosition::CustomDefine);
    Interface("Banner0").SetAdCustomGrid({40, 1700});
    ASSERT_TRUE(unit->ShowAd());
    EXPECT_TRUE(HasCall("taurusx.BannerAd.SetPosition(u-tb, 40, 1700)"));
    EXPECT_TRUE(unit->isShowing());
    unit->RefreshAd();
    EXPECT_EQ(unit->adState(), AdState::Loading);
    Settle();
    unit->HideAd();
    EXPECT_FALSE(unit->isShowing());
    Settle();
    EXPECT_TRUE(HasCall("taurusx.BannerAd.Hide(u-tb)"));
    EXPECT_EQ(m_Ecpms.size(), 1u);

    Interface("Banner0").SetAdPosition(AdPosition::BottomLeft);
    ASSERT_TRUE(unit->ShowAd());
    EXPECT_TRUE(HasCall("taurusx.BannerAd.SetPosition(u-tb, 4)"));
}

// Laid out and sized from its interface, placed by anchor, a tap also sent on the bus, and a
// new ad asked for as soon as it is hidden.
TEST_F(TaurusXAdsTest, MixedViewLaysOutShowsClicksAndReloadsOnHide) {
    UnitScript script;
    script.isClicked = true;
    TaurusXAds::Script("u-tm", script);
    Started({"Mix0"});
    auto& mix = dynamic_cast<AdMixAdInterface&>(Interface("Mix0"));
    auto* unit = Handler<TaurusXAdMixViewHandler>("Mix0");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(HasCall("taurusx.MixViewAd.SetNativeAdLayout(u-tm, mix_card, title)"));  // unknown areas left out
    EXPECT_EQ(CallCount("MixViewAd.SetExpressAdSize"), 1);
    Settle();
    ASSERT_TRUE(unit->isAdReady());

    mix.SetAdMixPos(-1);
    mix.SetAdCustomGrid({12, 34});
    ASSERT_TRUE(unit->ShowAd());
    EXPECT_TRUE(HasCall("taurusx.MixViewAd.SetPosition(u-tm, 12, 34)"));
    EXPECT_TRUE(HasCall("taurusx.MixViewAd.Show(u-tm)"));
    Settle();
    EXPECT_TRUE(unit->isShowing());
    EXPECT_EQ(std::count(m_Listener.events.begin(), m_Listener.events.end(), "click"), 1);
    EXPECT_EQ(m_MixClicks, 1);

    const int loads = CallCount("MixViewAd.LoadAd");
    unit->HideAd();
    EXPECT_FALSE(unit->isShowing());
    EXPECT_EQ(CallCount("MixViewAd.LoadAd"), loads + 1);
    EXPECT_EQ(unit->adState(), AdState::Loading);
    Settle();
    EXPECT_EQ(m_Ecpms.size(), 1u);  // the hidden view counted as closed
    EXPECT_TRUE(AllOnMainThread());

    mix.SetAdMixPos(3);
    ASSERT_TRUE(unit->ShowAd());
    EXPECT_TRUE(HasCall("taurusx.MixViewAd.SetPositionRelative(u-tm, 3, 12, 34)"));
}

// Shown full screen, off screen again when it closes, asked to load on every preload.
TEST_F(TaurusXAdsTest, MixedFullScreenShowsAndCloses) {
    Started({"MixFull0"});
    auto* unit = Handler<TaurusXAdMixFullScreenHandler>("MixFull0");
    ASSERT_NE(unit, nullptr);
    Settle();
    ASSERT_TRUE(unit->isAdReady());
    m_Listener.events.clear();
    ASSERT_TRUE(unit->ShowAd());
    EXPECT_TRUE(unit->isShowing());
    Settle();
    EXPECT_FALSE(unit->isShowing());
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"close"}));
    EXPECT_EQ(m_Ecpms.size(), 1u);
    EXPECT_EQ(unit->adState(), AdState::NONE);
    EXPECT_TRUE(unit->PreLoadAd());
    EXPECT_EQ(CallCount("MixFullScreenAd.LoadAd"), 2);
}

}  // namespace
}  // namespace Halvern::Testing

namespace Halvern::Testing {
namespace {

// A closed ad's eCPM reaches the revenue milestones once the remote step has started them.
TEST_F(TaurusXAdsTest, ClosedAdsFeedTheMilestonesOnceTheRemoteStepEnded) {
    UnitScript script;
    script.lineItem = LineItem(Network::AdMob, 40.f);
    script.closeDelayMs = 5;
    TaurusXAds::Script("u-tr", script);
    Started({"Reward0"});
    Settle();
    auto* unit = Handler<TaurusXAdRewardedVideoHandler>("Reward0");
    ASSERT_NE(unit, nullptr);
    const auto revenueEvents = [] { return StandinRecorder::CallsOf("firebase", "LogEvent"); };
    ASSERT_TRUE(unit->ShowAd());
    Settle();
    ASSERT_EQ(m_Ecpms.size(), 1u);
    EXPECT_TRUE(revenueEvents().empty()) << "nothing counts before the managers start";
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(GgMgr::kEcpmAllKey), 0.f);

    FirebaseMgr::S()->Init();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Firebase::FirebaseStandin::WaitForAnswers());
        StepFrames(1);
    }
    ASSERT_TRUE(TaichiMgr::S()->isInit());
    ASSERT_TRUE(unit->isAdReady());
    ASSERT_TRUE(unit->ShowAd());
    Settle();
    ASSERT_EQ(m_Ecpms.size(), 2u);
    ASSERT_FALSE(revenueEvents().empty());
    EXPECT_EQ(revenueEvents().back().args, "AdLTV_OneDay_Top50Percent, value=32, currency=USD");
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(TaichiMgr::kEcpmTodayKey), 40.f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(GgMgr::kEcpmAllKey), 40.f);
}

}  // namespace
}  // namespace Halvern::Testing
