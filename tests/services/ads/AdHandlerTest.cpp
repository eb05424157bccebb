#include "tests/services/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Halvern::Testing {
namespace {

class AdHandlerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        BuiltAds();
        FullScreen("Reward0").SetAdEventListener(&m_Listener);
    }
    void TearDown() override {
        FullScreen("Reward0").SetAdEventListener(nullptr);
        AdsFixture::TearDown();
    }

    void FreshAds() {
        FullScreen("Reward0").SetAdEventListener(nullptr);
        ScriptedAdNetwork::Reset();
        (void)AdsMgr::ResetInstance();
        BuiltAds();
        FullScreen("Reward0").SetAdEventListener(&m_Listener);
    }

    // Puts the unit into a state the way the network would.
    void Bring(ScriptedFullScreenHandler& unit, AdState state) {
        if (state == AdState::NONE) return;
        ASSERT_TRUE(unit.PreLoadAd());
        if (state == AdState::Loading) return;
        if (state == AdState::Failed) {
            unit.Fail(std::string("no fill"));
            Step();
            return;
        }
        unit.Loaded();
        Step();
        if (state == AdState::Showing) {
            ASSERT_TRUE(unit.ShowAd());
        }
    }

    RecordingAdListener m_Listener;
};

// What each network answer does to a unit in each state.
TEST_F(AdHandlerTest, NetworkAnswersMoveTheUnitThroughItsStates) {
    enum class Event { kLoaded, kFailed, kClosed, kPreload, kShow };
    struct Case {
        const char* name;
        AdState from;
        Event event;
        AdState to;
        bool isRetryPending;
        std::vector<std::string> heard;  // by the interface's listener
    };
    const std::vector<Case> cases = {
        {"loading unit loads", AdState::Loading, Event::kLoaded, AdState::Loaded, false, {"load"}},
        {"loading unit fails", AdState::Loading, Event::kFailed, AdState::Failed, true, {"failed"}},
        {"loaded unit fails", AdState::Loaded, Event::kFailed, AdState::Failed, true, {"failed"}},
        {"shown unit closes", AdState::Showing, Event::kClosed, AdState::NONE, false, {"close"}},
        {"idle unit asked to load", AdState::NONE, Event::kPreload, AdState::Loading, false, {}},
        {"failed unit not asked again", AdState::Failed, Event::kPreload, AdState::Failed, true, {}},
        {"loaded unit shows", AdState::Loaded, Event::kShow, AdState::Showing, false, {}},
        {"loading unit never shows", AdState::Loading, Event::kShow, AdState::Loading, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager and units per case.
        FreshAds();
        ScriptedFullScreenHandler& fresh = Unit("r_a");
        Bring(fresh, c.from);
        m_Listener.events.clear();
        switch (c.event) {
            case Event::kLoaded: fresh.Loaded(); break;
            case Event::kFailed: fresh.Fail(std::string("no fill")); break;
            case Event::kClosed: fresh.HandleOnAdClosed(); break;
            case Event::kPreload: (void)fresh.PreLoadAd(); break;
            case Event::kShow:
                fresh.SetNetworkReady(true);
                (void)fresh.ShowAd();
                break;
        }
        Step();
        EXPECT_EQ(fresh.adState(), c.to);
        EXPECT_EQ(fresh.resetTimer() > 0, c.isRetryPending);
        EXPECT_EQ(m_Listener.events, c.heard);
    }
}

// The serious-error test on the network's message, and the 35-second pause it sets.
TEST_F(AdHandlerTest, OnlySeriousLoadErrorsPauseThePlatformFor35Seconds) {
    struct Case {
        std::optional<std::string> message;
        bool isSerious;
    };
    const std::vector<Case> cases = {
        {std::string("No Fill"), false}, {std::string("network error"), false}, {std::string("Internet timeout"), false},
        {std::nullopt, false},           {std::string("Internal Error"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.value_or("(none)"));
        FreshAds();
        ScriptedFullScreenHandler& unit = Unit("r_a");
        ASSERT_TRUE(unit.PreLoadAd());
        unit.Fail(c.message);
        Step();
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "AD-AdLoadFailed:r_a-" + c.message.value_or("")));
        EXPECT_EQ(unit.isAdPlatformEnable(), !c.isSerious);
        Seconds(34.5f);
        EXPECT_EQ(unit.isAdPlatformEnable(), !c.isSerious);
        Seconds(1.f);
        EXPECT_TRUE(unit.isAdPlatformEnable());
    }
}

// The retry wait: 50 s for a full-screen unit, the remote value when above 1, restarted by
// a second failure; when it ends the unit is idle and the interface preloads.
TEST_F(AdHandlerTest, FailedUnitsWaitTheirRetrySpanBeforeLoadingAgain) {
    ScriptedFullScreenHandler& unit = Unit("r_a");
    ASSERT_TRUE(unit.PreLoadAd());
    unit.Fail(std::string("no fill"));
    Step();
    EXPECT_EQ(unit.failedWaitSeconds(), 50);
    Seconds(30.f);
    unit.Fail(std::string("no fill"));  // again while the wait runs: a new full wait
    Step();
    Seconds(30.f);
    EXPECT_EQ(unit.adState(), AdState::Failed);
    Seconds(19.5f);
    EXPECT_EQ(unit.adState(), AdState::Failed);
    Seconds(1.f);
    EXPECT_NE(unit.adState(), AdState::Failed);  // idle, or already asked again by the waterfall

    SetRemote({{"ad_failed_wait_duration", "20"}});
    FreshAds();
    ScriptedFullScreenHandler& other = Unit("r_b");
    ASSERT_TRUE(other.PreLoadAd());
    other.Loaded();
    Step();
    other.Fail(std::string("no fill"));
    Step();
    EXPECT_EQ(other.failedWaitSeconds(), 20);
    Seconds(19.5f);
    EXPECT_EQ(other.adState(), AdState::Failed);
    Seconds(1.f);
    EXPECT_NE(other.adState(), AdState::Failed);
}

// Callbacks from the network's threads reach the interface on the main thread, in the
// order they arrived, the next frame.
TEST_F(AdHandlerTest, WorkerThreadCallbacksArriveOnTheMainThreadInOrder) {
    ScriptedFullScreenHandler& a = Unit("r_a");
    ScriptedFullScreenHandler& b = Unit("r_b");
    ASSERT_TRUE(a.PreLoadAd());
    ASSERT_TRUE(b.PreLoadAd());
    std::thread network([&] {
        a.Loaded();
        b.Fail(std::string("no fill"));
        a.HandleOnAdRewarded();
        a.HandleOnAdClick();
        a.HandleOnOffwallBack("coins", 5);
    });
    network.join();
    EXPECT_TRUE(m_Listener.events.empty());  // nothing is applied off the main thread
    EXPECT_EQ(a.adState(), AdState::Loading);
    Step();
    EXPECT_EQ(m_Listener.events, (std::vector<std::string>{"load", "failed", "reward", "click", "offwall:coins:5"}));
    EXPECT_EQ(a.adState(), AdState::Loaded);
    EXPECT_EQ(b.adState(), AdState::Failed);
}

// A click is counted per interface in the analytics.
TEST_F(AdHandlerTest, ClicksSendTheInterfaceClickCount) {
    StartedHub(HubConfig());
    FullScreen("Reward0").SetAdEventListener(&m_Listener);
    AdapterJournal().clear();
    Unit("r_a").HandleOnAdClick();
    Unit("r_a").HandleOnAdClick();
    Step();
    int clicks = 0;
    for (const std::string& entry : AdapterJournal()) clicks += entry == "rec1.CustomEvent(InterfaceClickCount, Reward0)" ? 1 : 0;
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Halvern::Testing
