/*
 * Runs the social manager over the Android adapter and checks what comes out of it: native calls,
 * opened URLs, bus events and the analytics calls in the adapter journal. Two ways of passing time
 * are kept apart. Play moves only the wall clock, from which play time is measured, while
 * StepFrames runs the frames that a delayed event needs. The later tests cover the table of random
 * share texts, the frequency of review requests and the adapters for other platforms.
 */
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/EngineUI.h"
#include "services/social/RateMgr.h"
#include "services/social/SocialAdapters.h"
#include "services/social/SocialMgr.h"
#include "services/social/TDSocialAdapterTable.h"
#include "tests/services/sdk/ServicesFixture.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

// The social manager over the Android adapter with no platform side scripted but the share
// classes, the recording analytics adapters and the frozen wall clock.
class SocialMgrTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The total play time is stored here and read back by Init, so it has to be wiped before
        // the manager starts.
        Engine::Preferences::DeleteAll();
        Engine::NativeBridge::Reset();
        Engine::NativeBridge::DefineCurrentActivity();
        SocialMgr::S().ResetForTest();
        // The hub is started first because the social manager reports to it. The journal is
        // emptied after both have started, so the tests count only the calls they cause
        // themselves.
        StartedHub(HubConfig());
        SocialMgr::S().Init();
        AdapterJournal().clear();
        for (auto id : {EngineEventID::OnShare2Social}) {
            EventSystem::S().Register(id, OnEvent(this, &SocialMgrTest::OnEngineEvent));
        }
        EventSystem::S().Register(SDKEventID::OnShareImageFinish, OnEvent(this, &SocialMgrTest::OnImageFinish));
    }
    void TearDown() override {
        // These listeners point at this fixture object, which gtest destroys after the test, so
        // they must leave the bus while it still exists.
        EventSystem::S().UnRegister(EngineEventID::OnShare2Social, OnEvent(this, &SocialMgrTest::OnEngineEvent));
        EventSystem::S().UnRegister(SDKEventID::OnShareImageFinish, OnEvent(this, &SocialMgrTest::OnImageFinish));
        SocialMgr::S().ResetForTest();
        Engine::NativeBridge::Reset();
        Engine::Preferences::DeleteAll();
        ServicesFixture::TearDown();
    }
    void OnEngineEvent(int, const EventParam&) { ++m_Shares; }
    void OnImageFinish(int, const EventParam&) { ++m_ImageFinishes; }
    static int Journal(const std::string& needle) {
        int count = 0;
        // Each matching line adds 1. The needle may be an event name, counted over all adapters,
        // or begin with a platform name to pick out one of them.
        for (const std::string& line : AdapterJournal()) count += line.find(needle) != std::string::npos;
        return count;
    }
    static void Focus(bool hasFocus) { EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, {Engine::Value(hasFocus)}); }
    // No frame runs here, so thousands of seconds of play cost nothing and frame-driven timers
    // stay where they are.
    static void Play(double seconds) { Engine::WallClock::AdvanceForTest(seconds); }

    int m_Shares = 0;
    int m_ImageFinishes = 0;
};

TEST_F(SocialMgrTest, TextSharesCountAndImageSharesFinishLater) {
    Engine::NativeBridge::DefineClass("android.content.Intent");
    Engine::NativeBridge::SetStaticField("android.content.Intent", "ACTION_SEND", Engine::Value(std::string("send")));
    Engine::NativeBridge::DefineClass(AndroidSocialAdapter::kShareClass);
    Engine::NativeBridge::DefineStatic(AndroidSocialAdapter::kShareClass, "sharePicture",
                                       [](const Engine::NativeArgs&) { return Engine::Value(); });
    SocialMgr& social = SocialMgr::S();
    social.ShareTextWithURL("Let's play!", "Such a Funny Game!", "https://x");
    social.ShareTextWithURLByPackage("T", "M", "u", SocialMgr::ANDROID_TWITTER_PACKAGE);
    EXPECT_EQ(social.GetShareTime(), 2);
    EXPECT_EQ(m_Shares, 2);
    // A share without a package goes through the system's chooser; one with a package goes through
    // shareText instead, so each path is seen exactly once.
    EXPECT_EQ(Engine::NativeBridge::CallsOf("createChooser").size(), 1u);
    const auto byPackage = Engine::NativeBridge::CallsOf("shareText");
    ASSERT_EQ(byPackage.size(), 1u);
    // The message and the URL travel as one argument, joined by a line break.
    EXPECT_EQ(byPackage[0].args.at(2).ToString(), "M\nu");

    // The text shares above may have left lines of the same name, so the test looks for an
    // increase and not for a fixed number.
    const int before = Journal("Share2Social");
    social.ShareImage("T", "/tmp/shot.png");
    EXPECT_GT(Journal("Share2Social"), before);
    EXPECT_EQ(social.GetShareTime(), 2) << "an image share is not counted";
    EXPECT_EQ(Engine::NativeBridge::CallsOf("sharePicture").size(), 1u);
    StepFrames(40, 0.1f);  // 4 s of real time
    EXPECT_EQ(m_ImageFinishes, 0);
    // These frames bring the time since the share to 5.5 s, so the finish event falls somewhere
    // between 4 s and 5.5 s. It comes once and does not count as a share event.
    StepFrames(15, 0.1f);
    EXPECT_EQ(m_ImageFinishes, 1);
    EXPECT_EQ(m_Shares, 2);
}

TEST_F(SocialMgrTest, PlayTimeCountsOnlyInFocusAndDrivesTheRatingPrompt) {
    SocialMgr& social = SocialMgr::S();
    // 600 s before the focus loss and 601 s after the return make 1201 s; the 5000 s between them
    // are left out.
    Play(600);
    Focus(false);
    Play(5000);  // away: never counted
    Focus(true);
    Play(601);
    EXPECT_FLOAT_EQ(social.GetGameTotalPlayingTime(), 1201.f);
    EXPECT_FALSE(social.NeedShowRatePanel()) << "1201 - 1 is not more than 1200";
    // The prompt needs strictly more than 1200 s since the last mark: 1200 is not enough, and 99 s
    // more make it 1299.
    Play(99);
    EXPECT_FLOAT_EQ(social.GetGameTotalPlayingTime(), 1300.f);
    EXPECT_TRUE(social.NeedShowRatePanel());

    // The total outlives the run (kept at each focus loss).
    Focus(false);
    // Reset and Init together play the part of a new launch. The reference taken at the top is
    // used again afterwards, so the reset has to work on the same object.
    SocialMgr::S().ResetForTest();
    SocialMgr::S().Init();
    EXPECT_FLOAT_EQ(social.GetGameTotalPlayingTime(), 1300.f);

    social.RecordOpenRatePanel();  // a new 1200 s wait from here
    // The mark is now 1300, so a total of 2500 gives exactly 1200 and no prompt, while 2502 gives
    // 1202. No Focus(true) was sent after the new Init, so starting the manager already counts as
    // being in focus.
    Play(1200);
    EXPECT_FALSE(social.NeedShowRatePanel());
    Play(2);
    EXPECT_TRUE(social.NeedShowRatePanel());

    social.OpenMarketRatePage();
    EXPECT_FALSE(social.NeedShowRatePanel());
    Play(100000);
    EXPECT_FALSE(social.NeedShowRatePanel()) << "the store page ends the prompts";
    EXPECT_EQ(Engine::Application::GetOpenedUrls().back(), "market://details?id=" + Engine::Application::GetIdentifier());
    // The three are rec1, broken and rec2. The broken adapter notes its call before it throws, so
    // it is counted, and its failure does not keep rec2 from being told.
    EXPECT_EQ(Journal("OpenMarketRatePage"), 3) << "every service but attribution";
    EXPECT_EQ(Journal("appsflyer.CustomEvent(OpenMarketRatePage"), 0);
}

TEST_F(SocialMgrTest, DownloadPagesOpenTheStoreAndReportTheApplication) {
    SocialMgr::S().OpenMarketDownloadPage("com.other.game");
    EXPECT_EQ(Engine::Application::GetOpenedUrls().back(), "market://details?id=com.other.game");
    // Four adapters are running, attribution among them, so at least four lines are due.
    EXPECT_GE(Journal("CrossExt"), 4) << "to every service, attribution included";
    EXPECT_GE(Journal("com.other.game"), 1);
}

TEST_F(SocialMgrTest, RandomTextsComeFromTheLanguagesRowsOrTheBaseRows) {
    // Three header lines (table name, column types, column names) come before the rows. A count of
    // 1 leaves Share_0 as the only choice, which makes the random pick predictable. Broken_Count
    // promises two texts that have no rows, and the second Share_Count is there to be reported as
    // a duplicate, which does not make the parse fail.
    const std::string table =
        "Social\t\t\n"
        "string\tstring\tstring\n"
        "Id\tParam1\tParam2\n"
        "Share_Count\t1\t\n"
        "Share_0\tbase text\t\n"
        "Broken_Count\t2\t\n"
        "Share_Count\t9\t\n";
    const TableBytes bytes(table.begin(), table.end());
    ASSERT_TRUE(TDSocialAdapterTable::Parse(&bytes));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invaild,  TDSocialAdapterTable Id already exists Share_Count"));
    EXPECT_EQ(SocialMgr::S().GetRandomLanguageConfig("Share").value_or("-"), "base text");
    EXPECT_FALSE(SocialMgr::S().GetRandomLanguageConfig("Missing").has_value());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find RandomLanguageConfig:Missing"));
    EXPECT_FALSE(SocialMgr::S().GetRandomLanguageConfig("Broken").has_value());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invalid Count Config For RandomLanguageConfig:Broken"));
    // Header lines without any rows. The parse only has to get through them; its result is not
    // looked at.
    const std::string empty = "Social\t\nstring\tstring\nId\tParam1\n";
    const TableBytes none(empty.begin(), empty.end());
    (void)TDSocialAdapterTable::Parse(&none);
}

TEST_F(SocialMgrTest, ReviewRequestsFollowTheirFrequency) {
    struct Handler : RateHandler {
        // RateMgr takes ownership of the handler, so the count is kept in the test and reached
        // through a pointer.
        int* requests;
        explicit Handler(int* r) : requests(r) {}
        void RequestReview() override { ++*requests; }
    };
    struct Case {
        int frequency;
        std::vector<bool> answers;
    };
    // A frequency of n lets every nth call through: with 3, calls 3 and 6. The sign does not
    // matter, as -2 answers on every second call, 1 answers on each call and 0 on none.
    const Case cases[] = {
        {3, {false, false, true, false, false, true}},
        {-2, {false, true, false, true}},
        {1, {true, true}},
        {0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        RateMgr* rate = RateMgr::S();
        ASSERT_NE(rate, nullptr);
        // The cases share one RateMgr, so calls counted in one case would shift the rhythm of the
        // next.
        rate->ResetForTest();
        int requests = 0;
        rate->SetHandler(std::make_unique<Handler>(&requests));
        int expected = 0;
        for (const bool answer : c.answers) {
            EXPECT_EQ(rate->RequestReviewCount(c.frequency), answer);
            // Each true answer must go with exactly one request to the handler, and a false one
            // with none.
            expected += answer;
        }
        EXPECT_EQ(requests, expected);
    }
}

TEST_F(SocialMgrTest, TheOtherAdaptersDoWhatTheirPlatformsOffer) {
    DefauleSocialAdapter fallback;
    EXPECT_FALSE(fallback.supportShare2Social());
    EXPECT_TRUE(fallback.GetMarketDetailPageURL().empty());
    fallback.OpenMarketDownloadPage("x");
    EXPECT_FALSE(SocialMgr::S().NeedShowRatePanel());  // it only records the rating

    GameCenterStandin::ResetForTest();
    IOSSocialAdapter withoutPlayer;
    // Without a local player the start reports failure. The configuration passed here exists
    // because SetUp started the hub with one.
    EXPECT_FALSE(withoutPlayer.InitWithConfig(*SDKConfig::S(), SDKAdapterConfig{}));
    // Set before the second adapter starts, since the player is looked for during InitWithConfig.
    // A new adapter is used, so nothing of the failed start is carried along.
    GameCenterStandin::state().hasLocalPlayer = true;
    IOSSocialAdapter ios;
    EXPECT_TRUE(ios.InitWithConfig(*SDKConfig::S(), SDKAdapterConfig{}));
    EXPECT_TRUE(ios.gameCenterState());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "[GameCenter]OnAuthenticatedEvent:True Auth:True"));
    // An empty name is refused as an error, while a name without leaderboard data, like the one
    // below, gives only a warning.
    ios.ReportScore("", 5);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invalid Leaderboard."));
    ios.ReportScore("weekly", 5);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Not Find Leaderboard Data:weekly"));
    EXPECT_EQ(ios.GetMarketDetailPageURL().rfind("itms-apps://", 0), 0u);
    // Keeps the local player set above from carrying over into later tests.
    GameCenterStandin::ResetForTest();
}

}  // namespace
}  // namespace Halvern::Testing
