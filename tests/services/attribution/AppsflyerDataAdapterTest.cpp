#include "tests/services/sdk/ServicesFixture.h"

#include "engine/platform/Application.h"
#include "services/attribution/AppsFlyerInstance.h"
#include "services/attribution/AppsflyerDataAdapter.h"
#include "services/standins/AppsFlyer.h"

#include <functional>

namespace Halvern::Testing {
namespace {

// The hub started with the attribution adapter as its only service (the embedded SDK
// leaving attribution to it), the SDK's calls recorded.
class AppsflyerDataAdapterTest : public ServicesFixture {
protected:
    // The adapter is registered here, before a test starts the hub, because the start builds its
    // services from the registered creators. Both counters listen from this point too, so an
    // answer that came during the start itself would be counted.
    void SetUp() override {
        ServicesFixture::SetUp();
        AppsFlyer::ResetForTest();
        AppsflyerDataAdapter::Register();
        EventSystem::S().Register(SDKEventID::OnSDKConfSuccFetched, OnEvent(&m_Succeeded, &Counter::On));
        EventSystem::S().Register(SDKEventID::OnSDKConfFailFetched, OnEvent(&m_Failed, &Counter::On));
    }
    // The sink and the creator are set through static members of the hub's class, so they would
    // outlast this fixture. The empty sink and the unregistering undo them before the base fixture
    // takes its own part down.
    void TearDown() override {
        AppsFlyer::ResetForTest();
        DataAnalysisMgr::SetAttributionUserIdSink({});
        DataAnalysisMgr::UnregisterAdapterCreator(AppsflyerConfig::kAdapterClassName);
        ServicesFixture::TearDown();
    }
    // The argument is pasted in unquoted, so it must be a whole JSON object. The Facebook block
    // names the recording adapter, whose journal shows what the hub hands to a service other than
    // attribution.
    static std::string Config(const std::string& attribution) {
        return R"({ "dataAnalysisConfig": {
            "appsflyerConfig": )" + attribution + R"(,
            "facebookConfig": { "adapterClassName": "Test.Rec1" },
            "talkingDataConfig": { "isEnable": false }, "tenjinConfig": { "isEnable": false },
            "rangersConfig": { "isEnable": false }, "gaConfig": { "isEnable": false },
            "firebaseConfig": { "isEnable": false },
            "embedsdkConfig": { "isEnable": false, "enableAF": false } } })";
    }
    DataAnalysisMgr& Started(const std::string& attribution = R"({ "appKey": "k3y", "isDebugMode": true })") {
        // The lines are copied right after the start, which keeps later calls out of the start
        // sequence. The recorder itself is not emptied, so a second start in the same test needs a
        // Reset first.
        DataAnalysisMgr& hub = StartedHub(Config(attribution));
        m_StartLines = StandinRecorder::Lines("appsflyer");
        return hub;
    }
    // The events the SDK was sent since the start.
    static std::vector<std::string> Sent() {
        // Picks by method name, so other recorded calls such as setCustomerUserId do not appear.
        // What it returns reaches back to the last Reset of the recorder.
        std::vector<std::string> out;
        for (const StandinRecorder::Call& c : StandinRecorder::CallsOf("appsflyer", "sendEvent")) out.push_back(c.args);
        return out;
    }

    std::vector<std::string> m_StartLines;
    Counter m_Succeeded;
    Counter m_Failed;
};

TEST_F(AppsflyerDataAdapterTest, TheStartRunsTheSdkSequenceInOrderAndNeverRecordsTheKey) {
    Started();
    const std::string id = Engine::Application::GetIdentifier();
    EXPECT_EQ(m_StartLines, (std::vector<std::string>{
                                "appsflyer.setIsDebug(True)", "appsflyer.setCollectIMEI(True)",
                                "appsflyer.setCollectOAID(True)", "appsflyer.setCollectAndroidID(True)",
                                "appsflyer.setMinTimeBetweenSessions(2)", "appsflyer.initSDK(<key>, " + id + ", receiver)",
                                "appsflyer.getConversionData(AppsFlyerInstance)", "appsflyer.startSDK()"}));
    EXPECT_FALSE(Log().Contains("k3y"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Success Register DataAnalysisAdapter:Halvern.AppsflyerDataAdapter"));

    // Without debug and without a key the sequence is the same, less the debug switch.
    StandinRecorder::Reset();
    Started(R"({ })");
    // One line fewer than the eight above: setIsDebug is gone, the rest move up by one, and
    // initSDK goes from index 5 to index 4.
    ASSERT_EQ(m_StartLines.size(), 7u);
    EXPECT_EQ(m_StartLines[0], "appsflyer.setCollectIMEI(True)");
    EXPECT_EQ(m_StartLines[4], "appsflyer.initSDK(<no key>, " + id + ", receiver)");
}

TEST_F(AppsflyerDataAdapterTest, HubCallsReachTheSdkOnlyForWhiteListedEvents) {
    DataAnalysisMgr& hub = Started();
    struct Case {
        const char* what;
        std::function<void(DataAnalysisMgr&)> call;
        std::vector<std::string> sent;  // the SDK's sendEvent arguments; empty: nothing reaches it
    };
    // The revenue key depends on the call: w_ad_imp carries af_revenue, a value event af_purchase
    // carries revenue, and Pay builds af_revenue with a currency and a content id. The float
    // values used here, such as 0.25 and 3.5, are exact in binary, so their texts show no
    // rounding.
    const Case cases[] = {
        {"an event off the list", [](auto& h) { h.CustomEventWithAppsflyer("ADShow", "x"); }, {}},
        {"a listed event without attribution", [](auto& h) { h.CustomEvent("af_app_opened", "2"); }, {}},
        {"a listed event with a label", [](auto& h) { h.CustomEventWithAppsflyer("af_app_opened", "2"); },
         {"af_app_opened, {description=2}"}},
        {"a listed event without a label", [](auto& h) { h.CustomEventWithAppsflyer("Daily_withdraw_success", {}); },
         {"Daily_withdraw_success, {}"}},
        {"names are case-sensitive", [](auto& h) { h.CustomEventWithAppsflyer("AF_APP_OPENED", {}); }, {}},
        {"ad revenue without a map",
         [](auto& h) { h.CustomValueEvent("w_ad_imp", 0.25f, "", static_cast<const TextDic*>(nullptr)); },
         {"w_ad_imp, {af_revenue=0.25}"}},
        {"a purchase value", [](auto& h) { h.CustomValueEvent("af_purchase", 3.5f, "lbl", static_cast<ValueDic*>(nullptr)); },
         {"af_purchase, {description=lbl, revenue=3.5}"}},
        {"a text map keeps its own revenue and description",
         [](auto& h) {
             // The map already has both keys, so the 1 and "lbl" passed beside it are dropped:
             // built entries only fill gaps in a text map.
             const TextDic dic{{"revenue", "9"}, {"description", "mine"}};
             h.CustomValueEvent("af_purchase", 1.f, "lbl", &dic);
         },
         {"af_purchase, {description=mine, revenue=9}"}},
        {"a value map replaces the built entries",
         [](auto& h) {
             // Here the map wins over what was built: af_revenue starts as 2 from the argument and
             // ends as 7, and n is added. The empty label leaves no description entry.
             ValueDic dic{{"af_revenue", 7}, {"n", 1.5f}};
             h.CustomValueEvent("w_ad_imp", 2.f, "", &dic);
         },
         {"w_ad_imp, {af_revenue=7, n=1.5}"}},
        {"a value event off the list", [](auto& h) { h.CustomValueEvent("ADShow", 1.f, "", static_cast<ValueDic*>(nullptr)); }, {}},
        {"a text map as given", [](auto& h) { h.CustomEventDic("af_app_opened", TextDic{{"day", "3"}}); },
         {"af_app_opened, {day=3}"}},
        {"a value map as text",
         [](auto& h) {
             // The entries are given as ecpm, day and arrive as day, ecpm; the comparison is on
             // text, so the expected string has to follow the order of arrival.
             const ValueDic dic{{"ecpm", 0.5}, {"day", 2}};
             h.CustomEventDic("af_purchase", &dic);
         },
         {"af_purchase, {day=2, ecpm=0.5}"}},
        {"no value map: nothing", [](auto& h) { h.CustomEventDic("af_purchase", static_cast<const ValueDic*>(nullptr)); }, {}},
        {"a purchase is never filtered", [](auto& h) { h.Pay(1.99, 100); },
         {"af_purchase, {af_content_id=100, af_currency=USD, af_revenue=1.99}"}},
        {"level calls are not this service's", [](auto& h) { h.LevelBegin("3"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One hub serves all rows, so the recorder is emptied before each call; otherwise Sent()
        // would return the events of earlier rows as well.
        StandinRecorder::Reset();
        c.call(hub);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(AppsflyerDataAdapterTest, TheListOperationsWarnAndTheHubsOtherServicesStillGetThem) {
    DataAnalysisMgr& hub = Started();
    hub.AddIgnoreEvent("Halvern.AppsflyerDataAdapter", {"ADShow"});
    hub.AddWhiteListEvent("Halvern.AppsflyerDataAdapter", {"ADShow"});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "AppsflyerDataAdapter: AddIgnoreEvent is not supported"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "AppsflyerDataAdapter: AddWhiteListEvent is not supported"));
    // The adapter answers both calls with a warning and returns normally, so the hub has no
    // failure of its own to log.
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "DataAnalysisMgr.Add"));
    // The names were not added to the list either.
    hub.CustomEventWithAppsflyer("ADShow", {});
    EXPECT_TRUE(Sent().empty());

    // A separate adapter that the hub never started: names given to it directly do enter its list,
    // unlike those sent through the hub's operation.
    AppsflyerDataAdapter own;
    own.AddAfWhiteListEvent({"extra"});
    EXPECT_EQ(own.whiteList(), std::vector<std::string>{"extra"});
}

TEST_F(AppsflyerDataAdapterTest, TheLogInsUserIdBecomesTheCustomerId) {
    DataAnalysisMgr& hub = Started();
    hub.WendleEvt_UserLogin("u-77", "rox", 0, "");
    // The lines of the start are still in the recorder, so only the last one is looked at.
    EXPECT_EQ(StandinRecorder::Lines("appsflyer").back(), "appsflyer.setCustomerUserId(u-77)");
}

TEST_F(AppsflyerDataAdapterTest, ConversionAnswersBecomeTheStartUpsEvents) {
    struct Case {
        const char* what;
        AppsFlyer::ConversionScript script;
        const char* attrs;  // "AppsFlyersAttrs" before the answer
        int succeeded;
        int failed;
        bool isFailureEventSent;
    };
    // A script holds the success flag, the answer's text and whether an answer comes at all.
    // Success without a readable status raises neither event. A failure raises the failed event in
    // both rows, but the AfCallback_failed report goes out only while no attribution is stored.
    const Case cases[] = {
        {"the default non-organic install", {}, "", 1, 0, false},
        {"an organic install", {true, AppsFlyer::kOrganicConversion}, "", 1, 0, false},
        {"data without a status", {true, R"({"media_source":"x"})"}, "", 0, 0, false},
        {"data that do not parse", {true, "not json"}, "", 0, 0, false},
        {"a failure, nothing stored", {false, "timeout"}, "", 0, 1, true},
        {"a failure, attribution stored", {false, "timeout"}, "x", 0, 1, false},
        {"no answer", {true, AppsFlyer::kNonOrganicConversion, false}, "", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Succeeded.count = m_Failed.count = 0;
        AdapterJournal().clear();
        // The stored attribution and the script must both be in place before the start, because
        // the start is what requests the conversion data.
        Engine::Preferences::SetString(AppsFlyerInstance::kAttrsPreference, c.attrs);
        AppsFlyer::ScriptConversion(c.script);
        Started();
        EXPECT_EQ(m_Succeeded.count, 0) << "answers come on a later frame";
        Frames(3);
        EXPECT_EQ(m_Succeeded.count, c.succeeded);
        EXPECT_EQ(m_Failed.count, c.failed);
        const std::vector<std::string> failureEvent{"rec1.CustomEventDic(AfCallback_failed, {info=timeout})"};
        // The left side is true only when the journal holds exactly this one entry, so a second
        // copy of the report would fail the row that expects it.
        EXPECT_EQ(AdapterJournal() == failureEvent, c.isFailureEventSent);
        const std::vector<StandinRecorder::Call> logs = StandinRecorder::CallsOf("appsflyer", "AFLog");
        if (c.script.isAnswering) {
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0].args, std::string(c.script.isSuccess ? "didReceiveConversionData, "
                                                                   : "didReceiveConversionDataWithError, ") +
                                        c.script.text);
        }
        // Empties the recorder for the next row, whose check wants exactly one AFLog call.
        StandinRecorder::Reset();
    }
}

TEST_F(AppsflyerDataAdapterTest, AnAnswerForAReceiverThatIsGoneIsDropped) {
    Started();
    // Destroyed after the request and before the frame that delivers the answer. The receiver's
    // callbacks write an AFLog line, so the absence of one shows that none of them ran.
    Engine::Object::DestroyImmediate(AppsFlyerInstance::S()->GetGameObject());
    Frames(3);
    EXPECT_EQ(m_Succeeded.count + m_Failed.count, 0);
    EXPECT_TRUE(StandinRecorder::CallsOf("appsflyer", "AFLog").empty());
}

TEST_F(AppsflyerDataAdapterTest, TheReceiverReadsTheStoredAttributionAndOpensStoreLinks) {
    AppsFlyerInstance* instance = AppsFlyerInstance::S();
    ASSERT_NE(instance, nullptr);
    const struct {
        // Blanks and case are ignored, yet the whole word must match: "non-organic" contains
        // "organic" and still counts as not organic, as does an empty preference.
        const char* stored;
        bool isOrganic;
    } cases[] = {{" Organic ", true}, {"organic", true}, {"non-organic", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::Preferences::SetString(AppsFlyerInstance::kAttrNewPreference, c.stored);
        EXPECT_EQ(instance->IsOrganicUser(), c.isOrganic);
    }
    instance->onAppOpenAttribution(R"({"x":1})");
    instance->onAppOpenAttributionFailure("gone");
    EXPECT_EQ(StandinRecorder::Lines("appsflyer"),
              (std::vector<std::string>{R"(appsflyer.AFLog(onAppOpenAttribution, {"x":1}))",
                                        "appsflyer.AFLog(onAppOpenAttributionFailure, gone)"}));
    // The app-open callbacks are only logged; they do not count as conversion answers.
    EXPECT_EQ(m_Succeeded.count + m_Failed.count, 0);
    instance->onOpenStoreLinkGenerated("https://store.example/app");
    const std::vector<std::string> opened = Engine::Application::GetOpenedUrls();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "https://store.example/app");
}

}  // namespace
}  // namespace Halvern::Testing
