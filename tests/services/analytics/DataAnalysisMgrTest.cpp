/*
 * Exercises DataAnalysisMgr, the hub that passes each event on to a list of adapters, from
 * start-up through fan-out to events limited to once, once a day or once per install. Most tests
 * start the hub with recording adapters, clear the journal, make their calls and compare what the
 * adapters received. Install date, launch counts and once-keys live in the preferences and so
 * outlast the hub, which lets Relaunch play a later launch by moving the clock and destroying the
 * hub. Delayed events need Frames to run, at a tenth of a second per frame.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include "framework/core/EngineEventID.h"
#include "services/analytics/DataAnalysisDefine.h"

namespace Halvern::Testing {
namespace {

using Prefs = Engine::Preferences;

class DataAnalysisMgrTest : public ServicesFixture {
protected:
    // Returns a copy, so a result held by a test does not change when the shared journal does.
    std::vector<std::string> Journal() const { return AdapterJournal(); }
    // The events the first recording adapter got, as "id, label".
    static std::vector<std::string> Rec1Events() {
        std::vector<std::string> out;
        // The opening bracket keeps CustomEventDic lines out, so map events must be looked up in
        // the journal itself.
        const std::string prefix = "rec1.CustomEvent(";
        for (const std::string& line : AdapterJournal()) {
            // Cuts off the prefix and the closing bracket: "rec1.CustomEvent(Tap, a)" becomes
            // "Tap, a".
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        }
        return out;
    }
    // A new launch of the game on the same device: the hub made again, the preferences kept.
    void Relaunch(double daysLater) {
        // The clock takes seconds, so 0.1 days moves it by 8640, or 2.4 hours.
        Engine::WallClock::AdvanceForTest(daysLater * 86400.0);
        // There may be no hub yet, as on the first pass of the five-launch test, and then just the
        // clock moves.
        if (DataAnalysisMgr* hub = Engine::Object::FindObjectOfType<DataAnalysisMgr>()) {
            Engine::Object::DestroyImmediate(hub->GetGameObject());
        }
    }
};

TEST_F(DataAnalysisMgrTest, AdaptersAreMadeByClassNameInTheirOrderAndUnknownOrRefusingOnesAreLeftOut) {
    // The extra JSON starts with a comma because it continues the list of blocks that HubConfig
    // writes. It brings three failures: a class name nobody registered, an adapter that refuses to
    // start, and a Firebase block that names no class and falls back to its default name.
    DataAnalysisMgr& hub = StartedHub(HubConfig(R"(, "rangersConfig": { "adapterClassName": "Test.Nobody" },
        "gaConfig": { "adapterClassName": "Test.Refusing" }, "firebaseConfig": { "isEnable": true })"));
    EXPECT_EQ(hub.AdapterPlatforms(), (std::vector<std::string>{"appsflyer", "rec1", "broken", "rec2"}));
    // Start-up counts as done even though three of the configured adapters were left out.
    EXPECT_TRUE(hub.isAdapterInited());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Support DataAnalysis:Test.Nobody"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Failed Register DataAnalysisAdapter:Test.Refusing"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Support DataAnalysis:Halvern.FirebaseDataAdapter"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Success Register DataAnalysisAdapter:Test.Rec2"));
}

TEST_F(DataAnalysisMgrTest, TheEmbeddedSdkRunningAttributionKeepsTheAttributionAdapterOut) {
    // The embedded SDK's own block is disabled here, and enableAF alone is enough to keep the
    // attribution adapter out.
    DataAnalysisMgr& hub =
        StartedHub(HubConfig(R"(, "embedsdkConfig": { "isEnable": false, "enableAF": true })"));
    EXPECT_EQ(hub.AdapterPlatforms(), (std::vector<std::string>{"rec1", "broken", "rec2"}));
}

TEST_F(DataAnalysisMgrTest, AnalyticsSwitchedOffTakesEveryCallAndReachesNobody) {
    // The outer switch wins: an adapter is configured and could be made, yet none is.
    DataAnalysisMgr& hub = StartedHub(R"({ "dataAnalysisConfig": { "isEnable": false,
        "facebookConfig": { "adapterClassName": "Test.Rec1" } } })");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "DataAnalysis System Is Not Enable."));
    hub.CustomEvent("x", "y");
    hub.CustomEventWithAppsflyer("x", "y");
    EXPECT_TRUE(hub.AdapterPlatforms().empty());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(DataAnalysisMgrTest, FanOutSkipsAttributionWhenAskedAndAThrowingAdapterNeitherStopsTheRestNorReachesTheCaller) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    AdapterJournal().clear();
    // CustomEvent passes over the attribution adapter, whereas CustomEventWithAppsflyer and
    // LevelBegin below include it, in first place.
    EXPECT_NO_THROW(hub.CustomEvent("LevelWin", 3));
    EXPECT_NO_THROW(hub.CustomEventWithAppsflyer("AdShown", "reward"));
    hub.LevelBegin("7");
    // The broken adapter writes its line before it throws, so it shows up in the journal, and rec2
    // coming after it proves that the loop went on.
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "rec1.CustomEvent(LevelWin, 3)", "broken.CustomEvent(LevelWin, 3)",
                             "rec2.CustomEvent(LevelWin, 3)", "appsflyer.CustomEvent(AdShown, reward)",
                             "rec1.CustomEvent(AdShown, reward)", "broken.CustomEvent(AdShown, reward)",
                             "rec2.CustomEvent(AdShown, reward)", "appsflyer.LevelBegin(7)", "rec1.LevelBegin(7)",
                             "broken.LevelBegin(7)", "rec2.LevelBegin(7)"}));
    std::vector<std::string> failures;
    for (const Engine::LogLine& line : Log().Lines()) {
        // The context names the hub method and the adapter class, which is how a failure in the
        // field can be traced to one adapter.
        if (line.kind == Engine::LogKind::kException) failures.push_back(line.text + " @ " + line.context);
    }
    // There are two entries for three calls, because the broken adapter throws on custom events
    // but not on LevelBegin.
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "Exception: adapter broke @ DataAnalysisMgr.CustomEvent in Test.Broken",
                            "Exception: adapter broke @ DataAnalysisMgr.CustomEventWithAppsflyer in Test.Broken"}));
}

TEST_F(DataAnalysisMgrTest, OnceVariantsKeepTheirKeys) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    AdapterJournal().clear();
    // Here the id and the label form the key together, so "Tap, a" goes out once and "Tap, b"
    // still passes.
    hub.CustomEventSingleton("Tap", "a");
    hub.CustomEventSingleton("Tap", "a");
    hub.CustomEventSingleton("Tap", "b");
    // The id alone is the key, and it is stored in the preferences under that same name. An event
    // id must therefore not collide with another preference. An empty id sends nothing.
    hub.CustomEventLifeCircleSingle("FirstWin", "x");
    hub.CustomEventLifeCircleSingle("FirstWin", "x");
    hub.CustomEventLifeCircleSingle("", "x");
    hub.CustomEventDailySingleDic("Daily", TextDic{{"k", "v"}});
    hub.CustomEventDailySingleDic("Daily", TextDic{{"k", "v"}});
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"Tap, a", "Tap, b", "FirstWin, x"}));
    EXPECT_EQ(Prefs::GetInt("FirstWin"), 1);
    // Map events do not appear in Rec1Events, so the single daily send is counted in the full
    // journal.
    EXPECT_EQ(std::count(AdapterJournal().begin(), AdapterJournal().end(), "rec1.CustomEventDic(Daily, {k=v})"), 1);
}

TEST_F(DataAnalysisMgrTest, LaunchEventsGoOutFifteenSecondsAfterStartAndDailyOnesOncePerInstallDay) {
    StartedHub(HubConfig());
    EXPECT_EQ(Prefs::GetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME), "2026-03-02");
    AdapterJournal().clear();
    // 140 frames are 14 seconds, just short of the delay; the 15 frames that follow bring it to
    // 15.5 seconds and past it.
    Frames(140);
    EXPECT_TRUE(Rec1Events().empty());
    Frames(15);
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"AppStart, coldLa", "Retain, 0", "RetainDaily, Retain_0_0"}));

    // A second launch the same day: no new daily events.
    Relaunch(0.1);
    StartedHub(HubConfig());
    AdapterJournal().clear();
    // The cold start is reported on each launch, while the stored day holds back the two retention
    // events.
    Frames(155);
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"AppStart, coldLa"}));

    // Day 1, then day 35 (the capped day stays at 30).
    Relaunch(1);
    StartedHub(HubConfig());
    AdapterJournal().clear();
    Frames(155);
    // The day-1 check (5 s after the adapters) comes before the launch events (15 s).
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"w_retention, 7", "Day1 Retention, 7", "day1_retention, 7",
                                                       "AppStart, coldLa", "Retain, 1", "RetainDaily, Retain_1_1"}));
    Relaunch(34);
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    // The launches so far add up to 0.1 + 1 + 34 = 35.1 days, of which the whole days count.
    EXPECT_EQ(hub.installDays(), 35);
    AdapterJournal().clear();
    Frames(155);
    const std::vector<std::string> events = Rec1Events();
    // Day-one retention was already reported on the earlier launch, so the list begins with the
    // app start and the two retention events follow at 1 and 2.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[1], "Retain, 35");
    // The cap applies to both numbers of the daily event, while the plain Retain event above
    // carries the true 35.
    EXPECT_EQ(events[2], "RetainDaily, Retain_30_30");
}

TEST_F(DataAnalysisMgrTest, FiveLaunchesOnOneDayAreToldOnTheFirstLaunchOfTheNext) {
    // Five launches just reach the threshold and four just miss it.
    for (int launches : {5, 4}) {
        SCOPED_TRACE(launches);
        // Clears the launch count and install date of the previous round, which would otherwise
        // add to this one.
        Prefs::DeleteAll();
        for (int i = 0; i < launches; ++i) {
            // 0.01 days are 14.4 minutes, so five launches span 72 minutes and stay within one
            // day.
            Relaunch(0.01);
                    StartedHub(HubConfig());
            // Lets the delayed launch work run before the hub is destroyed again by the next pass.
            Frames(155);
        }
        Relaunch(1);
            StartedHub(HubConfig());
        AdapterJournal().clear();
        Frames(155);
        const std::vector<std::string> events = Rec1Events();
        // Searched for anywhere in the list, since other launch events of the new day surround it.
        const bool told = std::find(events.begin(), events.end(), "Login_Daily_Count5, 1") != events.end();
        EXPECT_EQ(told, launches >= 5);
    }
}

TEST_F(DataAnalysisMgrTest, ADamagedInstallDateIsReplacedWithAWarningAndTheHubStillStarts) {
    // Written before the hub starts, because the date is read during start-up.
    Prefs::SetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME, "02/03/2026 00:00:00 AM");
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "is not a date; today is stored instead"));
    EXPECT_EQ(Prefs::GetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME), "2026-03-02");
    // The count starts again from today, so a damaged entry makes an old install look new.
    EXPECT_EQ(hub.installDays(), 0);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[DataAnalysisMgr]"));
}

TEST_F(DataAnalysisMgrTest, DayOneRetentionGoesOutOnlyOneUtcDayAfterTheFirstCheck) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    // The first check stores the timestamp that later checks measure from.
    hub.CheckRetention(false);
    EXPECT_FALSE(Prefs::GetString(DataAnalysisDefine::FIRST_INSTALL_TIMESTAMP).empty());
    AdapterJournal().clear();
    hub.CheckRetention(false);
    Engine::WallClock::AdvanceForTest(86400.0);
    // One day after the first check, this call sends the same report under three event names. The
    // call after it sends nothing, because HAS_RETENTION is set by then.
    hub.CheckRetention(false);
    hub.CheckRetention(false);
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"w_retention, 7", "Day1 Retention, 7", "day1_retention, 7"}));
    EXPECT_EQ(Prefs::GetInt(DataAnalysisDefine::HAS_RETENTION), 1);
}

TEST_F(DataAnalysisMgrTest, FocusGainSendsAHotStartAndReachesEveryAdapter) {
    StartedHub(HubConfig());
    AdapterJournal().clear();
    // Losing focus is sent through the same event with false and must leave the whole journal
    // empty, not just the custom events.
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, EventParam{false});
    EXPECT_TRUE(Journal().empty());
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, EventParam{true});
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"AppStart, hotLa"}));
    // rec2 stands last in the order, behind the broken adapter, so finding its line shows that the
    // focus call went through the list.
    EXPECT_NE(std::find(AdapterJournal().begin(), AdapterJournal().end(), "rec2.OnApplicationFocus()"), AdapterJournal().end());
}

TEST_F(DataAnalysisMgrTest, PanelReportsBecomePageViewsAndPanelEventsByKind) {
    DataAnalysisMgr& hub = StartedHub(HubConfig());
    AdapterJournal().clear();
    // Mix combines two kinds: SinglePanelEvent goes out on the first opening, PanelEvent on both.
    // Repeat, used for closing, sends just the PanelEvent.
    hub.LogPanelOpen("ShopPanel", PanelEventLogType::Mix);
    hub.LogPanelOpen("ShopPanel", PanelEventLogType::Mix);
    hub.LogPanelClose("ShopPanel", PanelEventLogType::Repeat);
    // For this kind the panel name and the action become the event id, with no label, and the same
    // text is the preference key that blocks the second opening.
    hub.LogPanelOpen("SignPanel", PanelEventLogType::LifeCircleSingle);
    hub.LogPanelOpen("SignPanel", PanelEventLogType::LifeCircleSingle);
    EXPECT_EQ(Rec1Events(), (std::vector<std::string>{"SinglePanelEvent, ShopPanel_open", "PanelEvent, ShopPanel_open",
                                                       "PanelEvent, ShopPanel_open", "PanelEvent, ShopPanel_close",
                                                       "SignPanel_open, null"}));
    // Two openings give two page views; the close of the same panel adds none.
    EXPECT_EQ(std::count(AdapterJournal().begin(), AdapterJournal().end(), "rec1.CustomEventDic(w_page_view, {page=ShopPanel})"), 2);
    EXPECT_EQ(Prefs::GetInt("SignPanel_open"), 1);
}

TEST_F(DataAnalysisMgrTest, BeforeTheAdaptersExistEventsReachNobodyButOnceKeysAreStillMarked) {
    ASSERT_NE(SDKConfig::SetForTest(HubConfig()), nullptr);
    DataAnalysisMgr& hub = Hub();
    // Init and InitSupplement are called by hand here to get at the time between them, when the
    // hub exists but its adapters do not.
    hub.Init();
    // Nobody receives this event, yet its key is stored, so the same call after InitSupplement is
    // held back too. A once-event raised this early is lost for that install.
    hub.CustomEventLifeCircleSingle("Early", {});
    hub.InitSupplement();
    hub.CustomEventLifeCircleSingle("Early", {});
    EXPECT_TRUE(Rec1Events().empty());
    // The hub shares the adapters' interface but has no priority of its own, so asking for one
    // throws.
    EXPECT_THROW((void)hub.GetPriorityScore(), Engine::NotSupportedException);
}

}  // namespace
}  // namespace Halvern::Testing
