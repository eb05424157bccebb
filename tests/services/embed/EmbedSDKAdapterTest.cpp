#include "tests/services/sdk/ServicesFixture.h"

#include "engine/platform/Application.h"
#include "services/attribution/AppsFlyerInstance.h"
#include "services/attribution/AppsflyerDataAdapter.h"
#include "services/embed/EmbedSDKAdapter.h"
#include "services/embed/EmbedSDKMgr.h"
#include "services/embed/Utils.h"
#include "services/standins/AppsFlyer.h"

#ifdef FM_BUILD_PACKAGE
#include "engine/assets/Resources.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/package/ZipArchive.h"
#endif

#include <algorithm>
#include <cctype>
#include <functional>

namespace Halvern::Testing {
namespace {

// Made of 22 letters and digits, the shape the package test demands of the shipped key. The tests
// search the log for this text. One row of the start test spells it out by hand, so both must
// change together, or that row would search for a key it does not use.
constexpr const char* kAfKey = "AbCdEfGhIjKlMnOpQrSt12";
// How the application object prints as the first argument of the SDK's calls that take one.
constexpr const char* kApp = "android.app.Application";

// The hub with a recording service ("rec1") and the embedded SDK's adapter, the SDK's class
// on the platform side scripted and recorded, the attribution SDK's stand-in fresh.
class EmbedSDKAdapterTest : public ServicesFixture {
protected:
    // Both adapters are registered, so the configuration alone decides which of them run. The
    // manager is reset as well, since a client left from an earlier test would make reports reach
    // the platform before any start.
    void SetUp() override {
        ServicesFixture::SetUp();
        AppsFlyer::ResetForTest();
        (void)EmbedSDKMgr::ResetInstance();
        AppsflyerDataAdapter::Register();
        EmbedSDKAdapter::Register();
        EventSystem::S().Register(SDKEventID::OnSDKConfSuccFetched, OnEvent(&m_Succeeded, &Counter::On));
    }
    // Undoes what lives in statics: both user id sinks, both creators and the manager with its
    // client. This happens before the base fixture's own teardown.
    void TearDown() override {
        AppsFlyer::ResetForTest();
        DataAnalysisMgr::SetUserIdSinks({}, {});
        DataAnalysisMgr::UnregisterAdapterCreator(AppsflyerConfig::kAdapterClassName);
        DataAnalysisMgr::UnregisterAdapterCreator(EmbedSDKConfig::kAdapterClassName);
        (void)EmbedSDKMgr::ResetInstance();
#ifdef FM_BUILD_PACKAGE
        // The package test installs a provider that reads from the archive; without this, later
        // tests would go on loading their resources from there.
        Engine::Resources::SetProvider(nullptr);
#endif
        ServicesFixture::TearDown();
    }
    // The platform side: the current activity and the SDK's class with its script.
    static void Platform() { Platform(EmbedSDKStandin::Script{}); }
    // The activity is what the application is obtained from, and the class is what the calls go
    // to. The refusal test sets up just one of the two to see what happens when the other is
    // absent.
    static void Platform(EmbedSDKStandin::Script script) {
        Engine::NativeBridge::DefineCurrentActivity();
        EmbedSDKStandin::Install(std::move(script));
    }
    // The argument is a whole JSON object pasted in as it is. The attribution block names a test
    // adapter, so when the hub keeps that service it is listed as "appsflyer" while the
    // attribution SDK's start sequence stays unrecorded.
    static std::string Config(const std::string& embed) {
        return R"({ "dataAnalysisConfig": {
            "appsflyerConfig": { "adapterClassName": "Test.Attribution" },
            "facebookConfig": { "adapterClassName": "Test.Rec1" },
            "talkingDataConfig": { "isEnable": false }, "tenjinConfig": { "isEnable": false },
            "rangersConfig": { "isEnable": false }, "gaConfig": { "isEnable": false },
            "firebaseConfig": { "isEnable": false },
            "embedsdkConfig": )" + embed + " } }";
    }
    static std::string DefaultEmbed() {
        // The key is set between quotes without escaping, which works because it holds only
        // letters and digits.
        return std::string(R"({ "isDebugMode": true, "enableAF": true, "afAppKey": ")") + kAfKey + R"(" })";
    }
    DataAnalysisMgr& Started(const std::string& embed = DefaultEmbed()) { return StartedHub(Config(embed)); }
    // The custom events the SDK was sent, without the application in front.
    static std::vector<std::string> Reported() {
        std::vector<std::string> out;
        const std::string prefix = std::string(kApp) + ", ";
        for (const StandinRecorder::Call& c : StandinRecorder::CallsOf("embed", "reportCustomEvent")) {
            // For example "android.app.Application, Buy, {revenue=1}" becomes "Buy, {revenue=1}".
            // A call without the application in front is kept whole, so it still shows up in a
            // comparison instead of being lost.
            out.push_back(c.args.rfind(prefix, 0) == 0 ? c.args.substr(prefix.size()) : c.args);
        }
        return out;
    }

    Counter m_Succeeded;
};

TEST_F(EmbedSDKAdapterTest, TheStartTakesAttributionOverWhenAskedThenRunsTheBuilderChain) {
    const std::string id = Engine::Application::GetIdentifier();
    // The chain when debug and attribution are both asked for. Umeng, Facebook and FireBase are
    // switched off explicitly in both chains of this test, whatever the configuration block says.
    const std::vector<std::string> builder = {"embed.getInstance()",
                                              "embed.enableDebugMode(True)",
                                              "embed.enableAppsFlyer(True)",
                                              "embed.enableUmeng(False)",
                                              "embed.enableFacebook(False)",
                                              "embed.enableFireBase(False)",
                                              std::string("embed.init(") + kApp + ")"};
    struct Case {
        const char* what;
        std::string embed;
        std::vector<std::string> attribution;  // the attribution SDK's calls
        std::vector<std::string> builder;      // the embedded SDK's start
        std::vector<std::string> platforms;    // the hub's services, in order
        const char* warning;                   // empty: none
    };
    // With enableAF set, the hub's own attribution service is left out, and the embedded adapter
    // starts the attribution SDK if it has a key. An empty key therefore leaves attribution
    // unstarted, although enableAppsFlyer(True) is still passed to the builder. With enableAF off,
    // the hub keeps its service, listed first, and an unused key changes nothing.
    const Case cases[] = {
        {"attribution with a key, debug on",
         DefaultEmbed(),
         {"appsflyer.setIsDebug(True)", "appsflyer.setCollectIMEI(True)", "appsflyer.setCollectOAID(True)",
          "appsflyer.setCollectAndroidID(True)", "appsflyer.setMinTimeBetweenSessions(2)",
          "appsflyer.initSDK(<key>, " + id + ", receiver)", "appsflyer.getConversionData(AppsFlyerInstance)",
          "appsflyer.startSDK()"},
         builder,
         {"rec1", "embed"},
         ""},
        {"attribution without a key: nobody starts it, and the log says so",
         R"({ "isDebugMode": true, "enableAF": true, "afAppKey": "" })",
         {},
         builder,
         {"rec1", "embed"},
         "EmbedSDKAdapter: enableAF is set but afAppKey is empty"},
        {"attribution left to the hub's own adapter",
         R"({ "enableAF": false, "afAppKey": "AbCdEfGhIjKlMnOpQrSt12" })",
         {},
         {"embed.getInstance()", "embed.enableDebugMode(False)", "embed.enableAppsFlyer(False)",
          "embed.enableUmeng(False)", "embed.enableFacebook(False)", "embed.enableFireBase(False)",
          std::string("embed.init(") + kApp + ")"},
         {"appsflyer", "rec1", "embed"},
         ""},
        {"the block switched off", R"({ "isEnable": false, "enableAF": false })", {}, {}, {"appsflyer", "rec1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandinRecorder::Reset();
        AppsFlyer::ResetForTest();
        (void)EmbedSDKMgr::ResetInstance();
        Log().Clear();
        Platform();
        DataAnalysisMgr& hub = Started(c.embed);
        EXPECT_EQ(StandinRecorder::Lines("appsflyer"), c.attribution);
        EXPECT_EQ(StandinRecorder::Lines("embed"), c.builder);
        EXPECT_EQ(hub.AdapterPlatforms(), c.platforms);
        // A client exists exactly in the rows where the builder chain ran; the switched-off block
        // leaves the manager without one.
        EXPECT_EQ(EmbedSDKMgr::S().HasClient(), !c.builder.empty());
        if (*c.warning) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.warning));
        } else {
            // An empty text in the table asks for more than the absence of one message: the start
            // must log no warning at all.
            EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0);
        }
        EXPECT_FALSE(Log().Contains(kAfKey)) << "the attribution key is never logged";
    }
}

TEST_F(EmbedSDKAdapterTest, TheConversionAnswerOfTheAttributionItStartedBecomesTheStartUpsEvent) {
    Platform();
    Started();
    EXPECT_EQ(m_Succeeded.count, 0) << "answers come on a later frame";
    Frames(3);
    EXPECT_EQ(m_Succeeded.count, 1);
    EXPECT_FALSE(AppsFlyerInstance::S()->IsOrganicUser());
}

TEST_F(EmbedSDKAdapterTest, HubCallsBecomeTheSdksCustomEventsAllButTheIgnoredOne) {
    Platform();
    DataAnalysisMgr& hub = Started();
    struct Case {
        const char* what;
        std::function<void(DataAnalysisMgr&)> call;
        std::vector<std::string> reported;  // event name and values; empty: nothing reaches the SDK
    };
    // An absent label and an empty one differ: {} gives no entry, "" gives "label=". In value
    // events, by contrast, an empty label adds nothing. The name w_ad_imp is held back in each of
    // the three forms tried here: plain event, value event and map event.
    const Case cases[] = {
        {"an event with a label", [](auto& h) { h.CustomEvent("LevelStart", "3"); }, {"LevelStart, {label=3}"}},
        {"an event without a label", [](auto& h) { h.CustomEvent("LevelStart", {}); }, {"LevelStart, {}"}},
        {"an empty label is still a label", [](auto& h) { h.CustomEvent("LevelStart", ""); }, {"LevelStart, {label=}"}},
        {"a number label as text", [](auto& h) { h.CustomEvent("LevelStart", 7); }, {"LevelStart, {label=7}"}},
        {"with attribution too", [](auto& h) { h.CustomEventWithAppsflyer("AppStart", "coldLa"); },
         {"AppStart, {label=coldLa}"}},
        {"the ad impression is ignored", [](auto& h) { h.CustomEventWithAppsflyer("w_ad_imp", "x"); }, {}},
        {"an ad impression's value is ignored",
         [](auto& h) { h.CustomValueEvent("w_ad_imp", 0.5f, "", static_cast<ValueDic*>(nullptr)); },
         {}},
        {"an ad show carries its revenue",
         [](auto& h) {
             // The built revenue comes first and the map's entry follows it, so the expected text
             // is not in alphabetical order.
             ValueDic dic{{"ad_platform", "taurusx"}};
             h.CustomValueEvent("ADShow", 0.5f, "", &dic);
         },
         {"ADShow, {revenue=0.5, ad_platform=taurusx}"}},
        {"a value map replaces the built entries",
         [](auto& h) {
             // Both keys were already built, as 0.5 and "lbl". The map's values take their place
             // and keep the position, giving revenue=9 and then label=mine.
             ValueDic dic{{"revenue", 9}, {"label", "mine"}};
             h.CustomValueEvent("ADShow", 0.5f, "lbl", &dic);
         },
         {"ADShow, {revenue=9, label=mine}"}},
        {"a value event without a map", [](auto& h) { h.CustomValueEvent("Buy", 2.f, "gem", static_cast<ValueDic*>(nullptr)); },
         {"Buy, {revenue=2, label=gem}"}},
        {"a text map gains revenue and label only where missing",
         [](auto& h) {
             // The opposite rule to a value map: the caller's label "mine" stays, "lbl" is
             // dropped, and only the missing revenue of 1.25 is added.
             const TextDic dic{{"label", "mine"}, {"n", "1"}};
             h.CustomValueEvent("Buy", 1.25f, "lbl", &dic);
         },
         {"Buy, {label=mine, n=1, revenue=1.25}"}},
        {"no text map", [](auto& h) { h.CustomValueEvent("Buy", 1.f, "", static_cast<const TextDic*>(nullptr)); },
         {"Buy, {revenue=1}"}},
        {"a text map as given", [](auto& h) { h.CustomEventDic("w_page", TextDic{{"page", "home"}}); },
         {"w_page, {page=home}"}},
        {"a value map's numbers as texts",
         [](auto& h) {
             const ValueDic dic{{"count", 3}, {"ratio", 0.5}};
             h.CustomEventDic("w_tool_use", &dic);
         },
         {"w_tool_use, {count=3, ratio=0.5}"}},
        {"no value map: nothing", [](auto& h) { h.CustomEventDic("w_tool_use", static_cast<const ValueDic*>(nullptr)); }, {}},
        {"an ignored map event", [](auto& h) { h.CustomEventDic("w_ad_imp", TextDic{{"a", "1"}}); }, {}},
        {"a scheme event", [](auto& h) { h.WendleEvt_CheckIn(2, "home"); }, {"w_check_in, {item_id=2, source=home}"}},
        {"levels, purchases and durations are not this service's",
         [](auto& h) {
             // Four hub calls in one row, with an empty list expected: the adapter turns none of
             // them into a custom event.
             h.LevelBegin("3");
             h.Pay(1.99, 100);
             h.CustomEventDuration("x", 5);
             h.SetUserLevel(4);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hub keeps running from row to row; only the recorder is emptied, so Reported() holds
        // the events of this row alone.
        StandinRecorder::Reset();
        c.call(hub);
        EXPECT_EQ(Reported(), c.reported);
    }
    // The log is not cleared between rows, so this covers the start and all the calls above
    // together.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(EmbedSDKAdapterTest, TheSameMapTwiceReachesTheSdkTwiceAndStaysTheCallersOwn) {
    Platform();
    DataAnalysisMgr& hub = Started();
    // A text map only gains a revenue where it has none. Had the first call written 0.5 into this
    // map, the second would have found it there and reported 0.5 again instead of 0.75.
    const TextDic banner{{"ad_platform", "taurusx"}};
    hub.CustomValueEvent("ADShow", 0.5f, "", &banner);
    hub.CustomValueEvent("ADShow", 0.75f, "", &banner);
    // Each show reports its own revenue: the caller's map is never written into.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"ADShow, {ad_platform=taurusx, revenue=0.5}",
                                                    "ADShow, {ad_platform=taurusx, revenue=0.75}"}));
    EXPECT_EQ(banner, (TextDic{{"ad_platform", "taurusx"}}));
}

TEST_F(EmbedSDKAdapterTest, TheListOperationsReachTheSdkWhenTheirNameIsPartOfTheAdapters) {
    Platform();
    DataAnalysisMgr& hub = Started();
    struct Case {
        const char* what;
        std::function<void(DataAnalysisMgr&)> call;
        std::vector<std::string> lines;
    };
    // The name given must be contained in the adapter's class name, not the other way round.
    // "Embed" and "SDK" are parts of "EmbedSDKAdapter", while "Halvern.EmbedSDKAdapter" is longer
    // than it and finds nothing. An empty list is still passed on, as a call with no names.
    const Case cases[] = {
        {"ignore by a part of the name", [](auto& h) { h.AddIgnoreEvent("Embed", {"ADShow", "AppStart"}); },
         {"embed.setBlacklist(ADShow,AppStart)"}},
        {"another service's name", [](auto& h) { h.AddIgnoreEvent("Rangers", {"ADShow"}); }, {}},
        {"the whole name, white list", [](auto& h) { h.AddWhiteListEvent("EmbedSDKAdapter", {"LevelStart"}); },
         {"embed.setWhitelist(LevelStart)"}},
        {"an empty list", [](auto& h) { h.AddWhiteListEvent("SDK", {}); }, {"embed.setWhitelist()"}},
        {"the registry name is not a part of the class name",
         [](auto& h) { h.AddIgnoreEvent("Halvern.EmbedSDKAdapter", {"ADShow"}); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandinRecorder::Reset();
        c.call(hub);
        EXPECT_EQ(StandinRecorder::Lines("embed"), c.lines);
    }
    // The SDK's black list is its own: the adapter still ignores only the impression.
    StandinRecorder::Reset();
    // ADShow was put on the SDK's black list by the first row, yet the adapter still sends it: the
    // list is handed over to the SDK and not applied on this side.
    hub.CustomEvent("ADShow", {});
    EXPECT_EQ(Reported(), std::vector<std::string>{"ADShow, {}"});
}

TEST_F(EmbedSDKAdapterTest, TheLogInsUserIdBecomesTheUserAppIdWhileTheSdkRuns) {
    struct Case {
        const char* what;
        std::string embed;
        std::vector<std::string> embedLines;  // after the start
        bool isCustomerIdSet;                 // the attribution SDK's
    };
    // Who receives the id depends on two switches. The embedded SDK gets it while its block is
    // enabled, and the attribution SDK gets it as customer id only when enableAF is off. With
    // attribution taken over, the id goes to the embedded SDK alone.
    const Case cases[] = {
        {"attribution taken over", DefaultEmbed(), {std::string("embed.setUserAppId(") + kApp + ", u-9)"}, false},
        {"attribution left to the hub", R"({ "enableAF": false })",
         {std::string("embed.setUserAppId(") + kApp + ", u-9)"}, true},
        {"the block switched off", R"({ "isEnable": false, "enableAF": false })", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)EmbedSDKMgr::ResetInstance();
        Platform();
        DataAnalysisMgr& hub = Started(c.embed);
        // Emptied after the start, so that the builder chain and the start of attribution do not
        // mix with the lines of the log-in.
        StandinRecorder::Reset();
        AdapterJournal().clear();
        Log().Clear();
        hub.WendleEvt_UserLogin("u-9", "rox", 0, "");
        EXPECT_EQ(StandinRecorder::Lines("embed"),
                  [&] {
                      // A running SDK gets two calls in this order: the id first, then the log-in
                      // as a custom event, so the event is reported with the id already set. A row
                      // without the SDK expects neither. The event's values carry the type,
                      // description and result but not the user id.
                      std::vector<std::string> lines = c.embedLines;
                      if (!c.embedLines.empty()) lines.push_back("embed.reportCustomEvent(" + std::string(kApp) +
                                                                 ", w_log_in, {type=rox, description=, result=0})");
                      return lines;
                  }());
        EXPECT_EQ(StandinRecorder::CallsOf("appsflyer", "setCustomerUserId").size(), c.isCustomerIdSet ? 1u : 0u);
        const std::string event = "rec1.CustomEventDic(w_log_in, {type=rox, description=, result=0})";
        // The other service hears of the log-in exactly once in each row, whichever SDK took the
        // id.
        EXPECT_EQ(std::count(AdapterJournal().begin(), AdapterJournal().end(), event), 1) << "the event is still sent";
        EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    }
}

TEST_F(EmbedSDKAdapterTest, TheClientsReportsBecomeTheClassesStaticsWithTheApplication) {
    // Taken before the start and used after it: the start gives its client to this same instance,
    // so the reference stays good. Resetting the manager in between would break that.
    EmbedSDKMgr& mgr = EmbedSDKMgr::S();
    Platform();
    // Before the start there is no client: nothing reaches the platform.
    mgr.ReportLogInSuccess("guest");
    EXPECT_TRUE(StandinRecorder::Lines("embed").empty());

    Started();
    const std::string app = kApp;
    struct Case {
        const char* what;
        std::function<void(EmbedSDKMgr&)> call;
        std::string line;
    };
    // The application goes in front of the arguments except in the two list calls, which pass only
    // the names joined by commas. Log-out success drops its argument, so "ignored" must not turn
    // up in the line. A null map arrives as "null", not as an empty map.
    const Case cases[] = {
        {"user property", [](auto& m) { m.SetUserProperty("vip", "2"); }, "setUserProperty(" + app + ", vip, 2)"},
        {"user app id", [](auto& m) { m.SetUserAppId("u1"); }, "setUserAppId(" + app + ", u1)"},
        {"sign-up", [](auto& m) { m.ReportSignUpSuccess("guest"); }, "reportSignUpSuccess(" + app + ", guest)"},
        {"sign-up failed", [](auto& m) { m.ReportSignUpFailed("fb", "cancelled"); },
         "reportSignUpFailed(" + app + ", fb, cancelled)"},
        {"log-in", [](auto& m) { m.ReportLogInSuccess("fb"); }, "reportLogInSuccess(" + app + ", fb)"},
        {"log-in failed", [](auto& m) { m.ReportLogInFailed("fb", "no network"); },
         "reportLogInFailed(" + app + ", fb, no network)"},
        {"log-out takes only the application", [](auto& m) { m.ReportLogOutSuccess("ignored"); },
         "reportLogOutSuccess(" + app + ")"},
        {"log-out failed", [](auto& m) { m.ReportLogOutFailed("busy"); }, "reportLogOutFailed(" + app + ", busy)"},
        {"ad reward", [](auto& m) { m.ReportUserADReward("coin", "currency", "revive", "50"); },
         "reportUserADReward(" + app + ", coin, currency, revive, 50)"},
        {"custom event", [](auto& m) {
             const TextDic values{{"a", "1"}, {"b", "x"}};
             m.ReportCustomEvent("e", &values);
         },
         "reportCustomEvent(" + app + ", e, {a=1, b=x})"},
        {"custom event without values", [](auto& m) { m.ReportCustomEvent("e", nullptr); },
         "reportCustomEvent(" + app + ", e, null)"},
        {"event property", [](auto& m) { m.SetEventProperty("mode", "hard"); },
         "setEventProperty(" + app + ", mode, hard)"},
        {"event property removed", [](auto& m) { m.RemoveEventProperty("mode"); },
         "removeEventProperty(" + app + ", mode)"},
        {"white list", [](auto& m) { m.SetWhitelist({"a", "b", "c"}); }, "setWhitelist(a,b,c)"},
        {"black list", [](auto& m) { m.SetBlacklist({"a"}); }, "setBlacklist(a)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandinRecorder::Reset();
        c.call(mgr);
        EXPECT_EQ(StandinRecorder::Lines("embed"), std::vector<std::string>{"embed." + c.line});
    }
    // Null in gives null out, which is why the event without values above prints null where a
    // converted empty map would print braces.
    EXPECT_EQ(Utils::DictToMap(nullptr), nullptr);
}

TEST_F(EmbedSDKAdapterTest, APlatformThatLacksOrRefusesTheSdkIsLoggedAndNeverStopsTheGame) {
    struct Case {
        const char* what;
        std::function<void()> platform;
        const char* failing;      // a call of the SDK set to fail; empty: none
        const char* logged;       // the warning that says what happened, or where the refusal was caught
        bool isError;             // a refusal (an exception line), else a warning
        bool isReporting;         // events still reach the class's statics
    };
    // Only a missing class stops the reports. When the start fails for another reason, the events
    // still go to the class's static methods, so those rows report as usual. A refused builder
    // step reads like one that returned nothing and gives a warning, while a refused init or
    // report is logged as an exception whose context is the class and method.
    const Case cases[] = {
        {"no class on the platform", [] { Engine::NativeBridge::DefineCurrentActivity(); }, "",
         "EmbedSDK: the platform has no orv.studio.embed.EmbedSDK; its reports are dropped", false, false},
        {"no instance", [] { Platform({.hasInstance = false, .brokenBuilderStep = ""}); }, "",
         "EmbedSDK: orv.studio.embed.EmbedSDK gave no instance; the SDK is not started", false, true},
        {"a builder step gives nothing", [] { Platform({.hasInstance = true, .brokenBuilderStep = "enableUmeng"}); }, "",
         "EmbedSDK: enableUmeng gave no builder; the SDK is not started", false, true},
        {"a builder step is refused", [] { Platform(); }, "enableAppsFlyer",
         "EmbedSDK: enableAppsFlyer gave no builder; the SDK is not started", false, true},
        {"no current activity", [] { EmbedSDKStandin::Install(); }, "",
         "EmbedSDK: no application to start with; the SDK is not started", false, true},
        {"the start is refused", [] { Platform(); }, "init", "orv.studio.embed.EmbedSDK$Builder.init", true, true},
        {"a report is refused", [] { Platform(); }, "reportCustomEvent", "orv.studio.embed.EmbedSDK.reportCustomEvent",
         true, true},
        {"the user app id is refused", [] { Platform(); }, "setUserAppId", "orv.studio.embed.EmbedSDK.setUserAppId", true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the activity and the class that an earlier row defined; the rows that leave one
        // of them out depend on it.
        Engine::NativeBridge::Reset();
        StandinRecorder::Reset();
        AppsFlyer::ResetForTest();
        (void)EmbedSDKMgr::ResetInstance();
        Log().Clear();
        AdapterJournal().clear();
        c.platform();
        // Set after the recorder's reset and before the start, because enableAppsFlyer and init
        // are already called while the hub starts.
        if (*c.failing) StandinRecorder::SetFailing("embed", c.failing);
        DataAnalysisMgr& hub = Started();
        hub.CustomEvent("LevelStart", "1");
        hub.WendleEvt_UserLogin("u-1", "rox", 0, "");
        // The hub keeps the adapter, the other service hears everything, attribution still runs.
        EXPECT_EQ(hub.AdapterPlatforms(), (std::vector<std::string>{"rec1", "embed"}));
        // One entry for LevelStart and one for the log-in: a refusal in one service does not keep
        // an event from the next.
        EXPECT_EQ(AdapterJournal().size(), 2u);
        // The adapter starts attribution through its own SDK, so it runs once even where the
        // embedded SDK's class is missing.
        EXPECT_EQ(StandinRecorder::CallsOf("appsflyer", "startSDK").size(), 1u);
        if (c.isError) {
            const std::vector<Engine::LogLine> lines = Log().Lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const Engine::LogLine& line) {
                // The context is compared as a whole, so the exception has to be logged for that
                // very method; another refused call would not pass.
                return line.kind == Engine::LogKind::kException && line.context == c.logged;
            }));
        } else {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, c.logged));
        }
        EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "DataAnalysisMgr"));
        // Two calls are LevelStart and w_log_in. A call set to fail is still recorded, so the row
        // that refuses reportCustomEvent counts two as well: the first refusal does not stop the
        // second report.
        EXPECT_EQ(StandinRecorder::CallsOf("embed", "reportCustomEvent").size(), c.isReporting ? 2u : 0u);
        EXPECT_FALSE(Log().Contains(kAfKey));
    }
}

#ifdef FM_BUILD_PACKAGE
TEST_F(EmbedSDKAdapterTest, TheShippedConfigurationLetsTheEmbeddedSdkRunAttribution) {
    auto archive = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
    ASSERT_TRUE(archive);
    Engine::Resources::SetProvider(std::make_shared<Engine::PackageResourceProvider>(std::move(archive)));
    // Drops the configuration already held, so that the next S() loads it again through the
    // package provider set just above.
    SDKConfig::ResetForTest();
    const SDKConfig* config = SDKConfig::S();
    ASSERT_NE(config, nullptr);
    const EmbedSDKConfig& embed = config->dataAnalysisConfig.embedsdkConfig;
    EXPECT_TRUE(embed.isEnable);
    EXPECT_TRUE(embed.enableAF);
    EXPECT_EQ(embed.adapterClassName(), "Halvern.EmbedSDKAdapter");
    ASSERT_EQ(embed.afAppKey.size(), 22u);
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char ch : embed.afAppKey) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << ch;

    InstallPlatformStandins({}, {});
    // Init and InitSupplement are called directly, since the helper the other tests use would
    // start the hub from a configuration text of their own instead of the packaged one.
    DataAnalysisMgr& hub = Hub();
    hub.Init();
    hub.InitSupplement();
    const std::vector<std::string> platforms = hub.AdapterPlatforms();
    // Attribution must have a single owner: the embedded adapter is listed once, the hub's own
    // attribution service is absent, and the attribution SDK is nevertheless started exactly once.
    EXPECT_EQ(std::count(platforms.begin(), platforms.end(), "embed"), 1);
    EXPECT_EQ(std::count(platforms.begin(), platforms.end(), "appsflyer"), 0);
    EXPECT_EQ(StandinRecorder::CallsOf("appsflyer", "startSDK").size(), 1u);
    EXPECT_EQ(StandinRecorder::CallsOf("embed", "init").size(), 1u);
    Frames(3);
    EXPECT_EQ(m_Succeeded.count, 1) << "the stand-in's non-organic answer arrives";
    // Searches for the key just read from the package, not for the test key used elsewhere.
    EXPECT_FALSE(Log().Contains(embed.afAppKey));
}
#endif

}  // namespace
}  // namespace Halvern::Testing
