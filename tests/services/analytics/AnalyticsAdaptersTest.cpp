/*
 * Runs five analytics adapters directly, without the hub, and checks the exact calls each one
 * makes on its service. SetUp parses one JSON configuration and starts each adapter from its own
 * block. From then on, StandinRecorder collects the calls as text lines grouped by service.
 * Start-up calls land in the same record, so a test either looks at the newest line or resets the
 * recorder before it compares a whole list.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "services/analytics/FacebookDataAdapter.h"
#include "services/analytics/GameAnalysisAdapter.h"
#include "services/analytics/RangersAdapter.h"
#include "services/analytics/TalkingDataAdapter.h"
#include "services/analytics/TenjinDataAdapter.h"

#include <functional>

namespace Halvern::Testing {
namespace {

class AnalyticsAdaptersTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Comes before the adapters start, because InitWithConfig already makes service calls that
        // the first test expects to find recorded.
        InstallPlatformStandins({}, {});
        // There is no facebookConfig block, so that adapter starts from the record's defaults. It
        // still has to start, and its priority score is then 0, while Rangers reports the 4 given
        // here.
        m_Config = SDKConfig::SetForTest(R"({ "dataAnalysisConfig": {
            "talkingDataConfig": { "appId": "TD1" },
            "tenjinConfig": { "apiKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "isCustomEvent": true, "deeplink": "fm://x" },
            "rangersConfig": { "appId": "77", "priority": 4 },
            "gaConfig": { "setting": { "gameKey": "g", "secretKey": "s", "build": "1" } } } })");
        // Stops SetUp before the pointer is dereferenced if the JSON was not accepted.
        ASSERT_NE(m_Config, nullptr);
        const DataAnalysisConfig& d = m_Config->dataAnalysisConfig;
        Start(m_Facebook, d.facebookConfig);
        Start(m_TalkingData, d.talkingDataConfig);
        Start(m_Tenjin, d.tenjinConfig);
        Start(m_Rangers, d.rangersConfig);
        Start(m_GA, d.gaConfig);
    }
    template <class A>
    void Start(A& adapter, const SDKAdapterConfig& record) {
        // A failed ASSERT returns from Start alone, so SetUp goes on to the next adapter; the
        // class name in the message tells which one refused.
        ASSERT_TRUE(adapter.InitWithConfig(*m_Config, record)) << record.adapterClassName();
    }
    // The newest call the game made of that service.
    static std::string Last(const std::string& service) {
        // Calling back() on an empty vector is undefined, so a service without calls yields a
        // readable marker that matches no expected line.
        const std::vector<std::string> lines = StandinRecorder::Lines(service);
        return lines.empty() ? std::string("(none)") : lines.back();
    }

public:
    // Public because the case table's lambdas reach the adapters through an AnalyticsAdaptersTest
    // reference. Inside the class that TEST_F derives, protected members are not accessible
    // through a reference to the base.
    SDKConfig* m_Config = nullptr;
    FacebookDataAdapter m_Facebook;
    TalkingDataAdapter m_TalkingData;
    TenjinDataAdapter m_Tenjin;
    RangersAdapter m_Rangers;
    GameAnalysisAdapter m_GA;
};

TEST_F(AnalyticsAdaptersTest, StartsCallTheirServicesWithTheBlocksValues) {
    // Whole lists are compared here, so an extra start-up call or a changed order fails as well as
    // a wrong value.
    EXPECT_EQ(StandinRecorder::Lines("talkingdata"),
              (std::vector<std::string>{"talkingdata.SessionStarted(TD1, GP)", "talkingdata.SetExceptionReportEnabled(True)"}));
    EXPECT_EQ(StandinRecorder::Lines("tenjin"),
              (std::vector<std::string>{"tenjin.getInstance()", "tenjin.Connect(fm://x)"}));
    EXPECT_EQ(Last("gameanalytics"), "gameanalytics.Initialize()");
    // The settings are an optional, which must hold a value before the arrow below may read it.
    ASSERT_TRUE(GameAnalytics::SettingsGA().has_value());
    EXPECT_EQ(GameAnalytics::SettingsGA()->gameKey, "g");
    const std::vector<std::string> rangers = StandinRecorder::Lines("rangers");
    EXPECT_EQ(rangers.front(), "rangers.InitConfig(77, googleplay)") << "no channel of its own: the ad SDK's";
    EXPECT_EQ(rangers.back(), "rangers.init(com.bytedance.applog.InitConfig)");
    EXPECT_EQ(m_Rangers.GetPriorityScore(), 4);
    EXPECT_EQ(m_Facebook.GetPriorityScore(), 0);
}

TEST_F(AnalyticsAdaptersTest, HubCallsMapOntoEachServicesCalls) {
    struct Case {
        const char* service;
        std::function<void(AnalyticsAdaptersTest&)> call;
        // The full recorded line, which doubles as the trace label for a failing case.
        const char* sent;
    };
    // An empty second argument means no label: Facebook then sends an empty map, TalkingData and
    // Tenjin use their call without a label, and Rangers sends a "null" pair. The cast on the null
    // map gives it a type, since CustomValueEvent takes both text and value maps.
    const Case cases[] = {
        {"facebook", [](auto& t) { t.m_Facebook.CustomEvent("win", "lvl3"); },
         "facebook.LogAppEvent(win, 1, {fb_description=lvl3})"},
        {"facebook", [](auto& t) { t.m_Facebook.CustomEvent("win", {}); }, "facebook.LogAppEvent(win, 1, {})"},
        {"facebook", [](auto& t) { t.m_Facebook.CustomEventDic("buy", TextDic{{"a", "b"}}); },
         "facebook.LogAppEvent(buy, 1, {a=b})"},
        {"facebook", [](auto& t) { t.m_Facebook.CustomValueEvent("ban", 2.f, "top", static_cast<const TextDic*>(nullptr)); },
         "facebook.LogAppEvent(ban, 2, {fb_description=top})"},
        {"facebook", [](auto& t) { t.m_Facebook.LevelFailed("4", "time"); },
         "facebook.LogAppEvent(Event_Dying, 1, {fb_level=4, fb_description=time})"},
        {"facebook", [](auto& t) { t.m_Facebook.Pay(0.99, 5); }, "facebook.LogPurchase(0.99, USD, {fb_description=5})"},
        {"talkingdata", [](auto& t) { t.m_TalkingData.CustomEvent("win", "l"); }, "talkingdata.TrackEventWithLabel(win, l)"},
        {"talkingdata", [](auto& t) { t.m_TalkingData.CustomEvent("win", {}); }, "talkingdata.TrackEvent(win)"},
        {"talkingdata", [](auto& t) { t.m_TalkingData.CustomEventDic("d", TextDic{{"k", "v"}}); },
         "talkingdata.TrackEventWithParameters(d, label, {k=v})"},
        {"tenjin", [](auto& t) { t.m_Tenjin.CustomEvent("win", 3); }, "tenjin.SendEvent(win, 3)"},
        {"tenjin", [](auto& t) { t.m_Tenjin.CustomEvent("win", {}); }, "tenjin.SendEvent(win)"},
        {"rangers", [](auto& t) { t.m_Rangers.CustomEvent("x", {}); }, R"(rangers.onEventV3(x, {"null":"null"}))"},
        {"rangers", [](auto& t) { t.m_Rangers.CustomEvent("x", 5); }, R"(rangers.onEventV3(x, {"label":5}))"},
        {"rangers", [](auto& t) {
             // One entry per value type. The int and the float arrive as JSON numbers, whereas the
             // double arrives as the quoted text "0.25"; the order of insertion is kept.
             const ValueDic params{{"n", 2}, {"f", 1.5f}, {"d", 0.25}, {"s", "t"}};
             t.m_Rangers.CustomEventDic("m", &params);
         },
         R"(rangers.onEventV3(m, {"n":2,"f":1.5,"d":"0.25","s":"t"}))"},
        {"gameanalytics", [](auto& t) { t.m_GA.CustomEvent("X", "3"); }, "gameanalytics.NewDesignEvent(X:3)"},
        {"gameanalytics", [](auto& t) { t.m_GA.CustomEvent("X", 2.5f); }, "gameanalytics.NewDesignEvent(X, 2.5)"},
        {"gameanalytics", [](auto& t) { t.m_GA.CustomEvent("X", ""); }, "gameanalytics.NewDesignEvent(X)"},
        {"gameanalytics", [](auto& t) { t.m_GA.LevelFailed("9", "hp"); }, "gameanalytics.NewProgressionEvent(3, 9, hp)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        c.call(*this);
        // The expected lines all differ, so a call that records nothing leaves an older line on
        // top and fails instead of passing by accident.
        EXPECT_EQ(Last(c.service), c.sent);
    }
}

TEST_F(AnalyticsAdaptersTest, AFacebookSdkNotYetInitialisedTakesOnlyLevelAndPurchaseEvents) {
    FacebookAppEvents::ResetForTest();
    // Set before the new adapter starts, so the adapter meets an SDK that has not finished
    // initialising. InitWithConfig must still succeed in that state.
    FacebookAppEvents::SetInitCompletes(false);
    // A fresh adapter is needed because SetUp has already started m_Facebook under the normal
    // conditions.
    FacebookDataAdapter late;
    ASSERT_TRUE(late.InitWithConfig(*m_Config, m_Config->dataAnalysisConfig.facebookConfig));
    // Drops the start-up lines, so the list below holds just what the two event calls produced.
    StandinRecorder::Reset();
    late.CustomEvent("win", "x");
    late.LevelBegin("2");
    // The custom event "win" leaves no line, while the level start is logged at once.
    EXPECT_EQ(StandinRecorder::Lines("facebook"),
              (std::vector<std::string>{"facebook.LogAppEvent(Event_StartLevel, 1, {fb_level=2})"}));
}

TEST_F(AnalyticsAdaptersTest, AValueMapKeepsTheLabelTagItGains) {
    ValueDic params{{"a", 1}};
    // The map is passed by pointer and the adapter adds the label to it under fb_description. The
    // caller's own map therefore has two entries afterwards, and reusing it for another event
    // would carry the tag along.
    m_Facebook.CustomValueEvent("v", 3.f, "tag", &params);
    EXPECT_EQ(DicText(params), "{a=1, fb_description=tag}");
}

TEST_F(AnalyticsAdaptersTest, TenjinAndRangersRefuseWithoutTheirKeysAndTenjinConnectsOnEveryFocus) {
    // Default-made records hold no key, and both adapters must answer false to them rather than
    // start.
    TenjinConfig noKey;
    RangersConfig noApp;
    TenjinDataAdapter tenjin;
    RangersAdapter rangers;
    EXPECT_FALSE(tenjin.InitWithConfig(*m_Config, noKey));
    EXPECT_FALSE(rangers.InitWithConfig(*m_Config, noApp));

    // Changes the shared configuration before the new adapter is started from it, so that custom
    // events are off for this adapter.
    m_Config->dataAnalysisConfig.tenjinConfig.isCustomEvent = false;
    TenjinDataAdapter quiet;
    ASSERT_TRUE(quiet.InitWithConfig(*m_Config, m_Config->dataAnalysisConfig.tenjinConfig));
    // Removes the calls made while starting, including the first Connect, so that the two lines
    // expected below come from the two focus calls alone.
    StandinRecorder::Reset();
    quiet.CustomEvent("win", "x");
    quiet.OnApplicationFocus();
    quiet.OnApplicationFocus();
    EXPECT_EQ(StandinRecorder::Lines("tenjin"),
              (std::vector<std::string>{"tenjin.Connect(fm://x)", "tenjin.Connect(fm://x)"}));
}

}  // namespace
}  // namespace Halvern::Testing
