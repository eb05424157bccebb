/*
 * Feeds scripted organic and non-organic answers to InstallReferrerMgr and checks the stored
 * label, the manager's flags, the events given to the adapters and the count of OnAFStatusFetched.
 * Query installs the script, asks, and runs three frames in which the main thread takes the
 * answers. The first answer is stored and stays; later ones move only the flag and are compared
 * with it. Cases in a loop call ResetForTest before asking again, since they all use the same
 * manager.
 */
#include "tests/services/sdk/ServicesFixture.h"

#include <thread>

namespace Halvern::Testing {
namespace {

// The referrer's answers over the hub's recording adapters (attribution among them).
class InstallReferrerMgrTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartedHub(HubConfig());
        // Whatever the hub's start sent is dropped, so the journal holds only what the referrer's
        // answers cause.
        AdapterJournal().clear();
        EventSystem::S().Register(SDKEventID::OnAFStatusFetched, OnEvent(&m_Fetched, &Counter::On));
    }
    // Queries the scripted referrer and lets the answers arrive.
    void Query(std::vector<bool> answers, AnswerTiming timing = AnswerTiming::kNextFrame) {
        // The script must be in place before the question is asked. Each element is one answer, so
        // two elements make a single query answer twice.
        InstallReferrerStandin::Install({std::move(answers), {timing}});
        InstallReferrerMgr::S().GetInstallReferer();
        Frames(3);
    }
    // The events the attribution adapter and the first other adapter got.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& line : AdapterJournal()) {
            // rfind with position 0 is a starts-with test. Lines from the hub's remaining adapters
            // are left out, which keeps the expected lists short.
            if (line.rfind("appsflyer.", 0) == 0 || line.rfind("rec1.", 0) == 0) out.push_back(line);
        }
        return out;
    }
    static std::string Stored() { return Engine::Preferences::GetString(InstallReferrerMgr::kAttributionPreference); }

    Counter m_Fetched;
};

TEST_F(InstallReferrerMgrTest, TheFirstAnswerIsStoredReportedAndAnnounced) {
    struct Case {
        bool isOrganic;
        const char* label;
        const char* logLine;
    };
    // The log line joins the flag and the label without a space, hence Trueorganic and
    // Falsenon-organic.
    for (const Case& c : {Case{true, "organic", "install referer geted => Trueorganic"},
                          Case{false, "non-organic", "install referer geted => Falsenon-organic"}}) {
        SCOPED_TRACE(c.label);
        // With a label left in the store, the answer would count as a later one and be compared
        // instead of stored and reported.
        Engine::Preferences::DeleteAll();
        InstallReferrerMgr::S().ResetForTest();
        AdapterJournal().clear();
        m_Fetched.count = 0;
        Query({c.isOrganic});
        EXPECT_EQ(Stored(), c.label);
        EXPECT_TRUE(InstallReferrerMgr::S().isInit());
        EXPECT_EQ(InstallReferrerMgr::S().isNonOrganicUser(), !c.isOrganic);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, c.logLine));
        const std::vector<std::string> events = Events();
        // Asserted before the events are indexed.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0], std::string("rec1.CustomEvent(AppsFlyerAttribute, ") + c.label + ")");
        // Only the beginning is compared, because the value after it is a time.
        EXPECT_EQ(events[1].rfind("appsflyer.CustomEvent(g_attribute_get_time, ", 0), 0u);
        // One service failed to take the report: logged, and the answer is announced all the same.
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kException, "adapter broke"));
        EXPECT_EQ(m_Fetched.count, 1);
    }
}

TEST_F(InstallReferrerMgrTest, AnAnswerAgainstTheStoredOneIsLoggedAndReportedAndTheStoredOneStays) {
    struct Case {
        const char* stored;
        bool isOrganic;
        bool isMismatch;
    };
    const Case cases[] = {
        {"non-organic", true, true},
        {"organic", true, false},
        {" Organic ", true, true},  // the game reads it as organic; this check compares exactly
        {"organic", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before the query, so the answer meets a label as if an earlier launch had stored
        // it.
        Engine::Preferences::SetString(InstallReferrerMgr::kAttributionPreference, c.stored);
        InstallReferrerMgr::S().ResetForTest();
        AdapterJournal().clear();
        // Without this, the mismatch error of an earlier case could be found again in a case that
        // expects none.
        Log().Clear();
        m_Fetched.count = 0;
        Query({c.isOrganic});
        // The stored text is not rewritten, not even its blanks and capital, whether or not the
        // answer agrees.
        EXPECT_EQ(Stored(), c.stored);
        // The flag follows the new answer even when the stored label says otherwise.
        EXPECT_EQ(InstallReferrerMgr::S().isNonOrganicUser(), !c.isOrganic);
        const std::string label = c.isOrganic ? "organic" : "non-organic";
        EXPECT_EQ(Log().Contains(Engine::LogKind::kError, std::string("AppsFlyerTrackerCallbacks SaveAttr:") + c.stored +
                                                              "   CurrentAttr:" + label),
                  c.isMismatch);
        // A mismatch is reported to rec1 but not to the attribution adapter, and an agreeing
        // answer sends neither of them anything.
        EXPECT_EQ(Events(), c.isMismatch ? std::vector<std::string>{"rec1.CustomEvent(AppsFlyerTrackerExpection, " + label + ")"}
                                         : std::vector<std::string>{});
        EXPECT_EQ(m_Fetched.count, 1);
    }
}

TEST_F(InstallReferrerMgrTest, ALaterContradictingAnswerMovesTheFlagKeepsTheStoreAndIsAnnouncedAgain) {
    // The first answer is stored as non-organic; the second contradicts it within the same run.
    Query({false, true});
    EXPECT_EQ(Stored(), "non-organic");
    EXPECT_FALSE(InstallReferrerMgr::S().isNonOrganicUser()) << "the latest answer";
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "AppsFlyerTrackerCallbacks SaveAttr:non-organic   CurrentAttr:organic"));
    // Each answer is announced, also the one that was not stored.
    EXPECT_EQ(m_Fetched.count, 2);
}

TEST_F(InstallReferrerMgrTest, AnAnswerFromAPlatformThreadTouchesNothingBeforeTheMainThreadTakesItWhole) {
    InstallReferrerStandin::Install({{false}, {AnswerTiming::kWorkerThread}});
    InstallReferrerMgr::S().GetInstallReferer();
    // Checked before a frame has run: the worker's answer waits until the main thread takes it, so
    // the flag, the store, the event and the reports all still show nothing.
    EXPECT_FALSE(InstallReferrerMgr::S().isInit());
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(m_Fetched.count, 0);
    EXPECT_TRUE(Events().empty());
    Frames(2);
    EXPECT_TRUE(InstallReferrerMgr::S().isInit());
    EXPECT_TRUE(InstallReferrerMgr::S().isNonOrganicUser());
    EXPECT_EQ(Stored(), "non-organic");
    EXPECT_EQ(m_Fetched.count, 1);
}

TEST_F(InstallReferrerMgrTest, AnAnswerBeforeTheAdaptersExistIsStillStoredAndAnnounced) {
    // Starts the hub again with analysis switched off, which leaves no adapter to report to.
    // Storing and announcing the answer must not depend on one.
    DataAnalysisMgr::S()->InitSupportedAdapter(*SDKConfig::SetForTest(R"({ "dataAnalysisConfig": { "isEnable": false } })"));
    Query({true});
    EXPECT_EQ(Stored(), "organic");
    EXPECT_TRUE(AdapterJournal().empty());
    EXPECT_EQ(m_Fetched.count, 1);
}

TEST_F(InstallReferrerMgrTest, NoReferrerClassMeansNoAnswer) {
    // No script is installed here, so the question finds no referrer; the manager stays
    // uninitialised and sends no event.
    InstallReferrerMgr::S().GetInstallReferer();
    Frames(5);
    EXPECT_FALSE(InstallReferrerMgr::S().isInit());
    EXPECT_EQ(m_Fetched.count, 0);
}

}  // namespace
}  // namespace Halvern::Testing
