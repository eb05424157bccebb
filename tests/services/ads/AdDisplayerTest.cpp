/*
 * Follows ad requests from the builder's Show call to the result callback, checking the report,
 * its frame, the analytics events and the show counts. Request stores each report in the fixture's
 * vectors, and scripted units then play the network by sending loaded, failed, rewarded, clicked
 * and closed notices. Notices take effect as frames are stepped, so the tests step frames between
 * a notice and its check. A table of cases covers the outcomes of single requests; further tests
 * cover wrong placements, reuse of the cached panel, and answers that come from another thread.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "services/ads/AdDisplayer.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "services/ads/TaurusXAdsAdapter.h"
#include "services/standins/StandinRecorder.h"
#include "services/standins/TaurusXAds.h"
#include "tests/services/ads/AdDisplayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

struct Result {
    bool isShown = false;
    bool isRewarded = false;
    bool isClicked = false;
    // Compares all three flags, so a test can check a whole Result at once.
    bool operator==(const Result&) const = default;
};

// Lets a failed check print the flags, for example "(1, 0, 0)" for shown but neither rewarded nor
// clicked. It stands in the same namespace as Result so that the test library can find it.
std::ostream& operator<<(std::ostream& out, const Result& r) {
    return out << "(" << r.isShown << ", " << r.isRewarded << ", " << r.isClicked << ")";
}

// The wrappers and result fields are public because the case lambdas take an AdDisplayerTest&, and
// the class generated for a test may not reach protected members of its base through such a
// reference.
class AdDisplayerTest : public AdDisplayerFixture {
public:
    // What a scenario step drives.
    void Run(int frames) { StepFrames(frames); }
    void Wait(float seconds) { Seconds(seconds); }
    void End() { MarkEnd(); }
    static void Close() { UIMgr::S()->ClosePanelAsUIID(kDisplayerId); }

    // Asks for an ad of the placement as the game does, noting each report with its frame.
    void Request(const std::string& placement, bool isForced = true, const std::string& tag = "Revive") {
        auto builder = AdDisplayer::Builder();
        builder->SetPlacementID(placement).SetRewardID("revive").SetForceShow(isForced).SetOnAdShowResultCallback(
            [this](bool isShown, bool isRewarded, bool isClicked, const std::string& rewardID) {
                // The three vectors grow together, so one index describes one report. The callback
                // holds the fixture's pointer, so a request must not outlive the test.
                m_Results.push_back({isShown, isRewarded, isClicked});
                m_RewardIds.push_back(rewardID);
                // Noted at the moment of the call, so it can be compared with m_EndFrame.
                m_ReportFrames.push_back(Engine::Time::GetFrameCount());
            });
        builder->Show(tag);
        StepFrames(2);  // the UI manager opens the panel on its next pass
    }
    // The request's ending notice came after this frame: the report must come in the next one.
    void MarkEnd() { m_EndFrame = Engine::Time::GetFrameCount(); }

public:
    std::vector<Result> m_Results;
    std::vector<std::string> m_RewardIds;
    std::vector<int> m_ReportFrames;
    // Holds -1 as long as no end has been marked.
    int m_EndFrame = -1;
};

// One request from the player's tap to the report, per case: the report (once, on the frame
// after the request ended), and what analytics heard.
TEST_F(AdDisplayerTest, EveryRequestReportsOnceWithItsResultAndEvents) {
    struct Case {
        const char* name;
        const char* placement;
        bool isForced;
        std::function<void(AdDisplayerTest&)> before;  // the network and switches before the tap
        std::function<void(AdDisplayerTest&)> during;  // what happens once the panel is up; ends the request
        Result expected;
        std::vector<std::string> events;
        int rewardShows;
        int interShows;
    };
    // "Revive" is the tag given to Show, and the number after it is the ad's index within the
    // request: 0 for the first ad, 1 for a second one. The first two events belong to the request,
    // the last two to an ad that really showed.
    const std::vector<std::string> shown = {"ShowAD Revive-request", "ad_button_click {ad_position=Revive}",
                                            "ShowAD Revive-0", "ad_show {ad_position=Revive, is_success=success}"};
    const std::vector<std::string> requestOnly = {"ShowAD Revive-request", "ad_button_click {ad_position=Revive}"};
    auto loaded = [](const char* row) { return [row](AdDisplayerTest&) { Unit(row).Loaded(); }; };
    // Builds a step that plays one viewing: an optional click, the given number of reward notices,
    // then the close. Values are captured by copy because the step runs long after this call has
    // returned.
    auto watch = [](const char* row, int rewards, bool isClicked) {
        return [row, rewards, isClicked](AdDisplayerTest& t) {
            ScriptedFullScreenHandler& unit = Unit(row);
            if (isClicked) unit.HandleOnAdClick();
            for (int i = 0; i < rewards; ++i) unit.HandleOnAdRewarded();
            // The reward notices get a frame of their own, so they are applied before the close
            // arrives.
            t.Run(1);
            unit.HandleOnAdClosed();
            // Marked before the frame that handles the close: with the close sent in frame 40, the
            // report must carry frame 41.
            t.End();
            t.Run(1);
        };
    };
    const Case cases[] = {
        {"no-ads player, not forced: rewarded without an ad", "MainReward", false,
         [](AdDisplayerTest&) { AdsMgr::S().SetIsNoAdsMode(true); }, nullptr, {true, true, false}, {}, 0, 0},
        {"no-ads player, forced: the ad shows", "MainReward", true,
         [loaded](AdDisplayerTest& t) { AdsMgr::S().SetIsNoAdsMode(true); loaded("r_a")(t); }, watch("r_a", 1, false),
         {true, true, false}, shown, 1, 0},
        {"disabled placement gives its reward-when-disabled", "OffReward", true, nullptr, nullptr, {true, true, false}, {}, 0, 0},
        {"interval not passed", "SoloReward", true,
         [](AdDisplayerTest&) { AdsMgr::S().GetAdPlacement("SoloReward")->RecordShowTime(); }, nullptr,
         {false, false, false}, {"c_ads_in_cd Revive"}, 0, 0},
        {"not ready and no wait", "FreeReward", true, nullptr, nullptr, {false, false, false}, requestOnly, 0, 0},
        {"not ready, waits, loads late", "MainReward", true, nullptr,
         [watch](AdDisplayerTest& t) {
             t.Wait(2.f);
             EXPECT_TRUE(Displayer()->isWaiting());
             Unit("r_b").Loaded();
             t.Run(2);
             // The late unit has been shown by now, so the usual viewing can finish the request.
             watch("r_b", 1, false)(t);
         },
         {true, true, false}, shown, 1, 0},
        {"a wait that passes asks again and goes on waiting", "MainReward", true, nullptr,
         [watch](AdDisplayerTest& t) {
             (void)TakeJournal();
             // Since the journal was emptied just before, whatever it holds after these 8.5 s was
             // caused by the wait itself.
             t.Wait(8.5f);
             EXPECT_TRUE(Displayer()->isWaiting());
             EXPECT_FALSE(TakeJournal().empty()) << "a new preload after the wait";
             Unit("r_c").Loaded();
             t.Run(2);
             watch("r_c", 1, true)(t);
         },
         {true, true, true}, shown, 1, 0},
        {"a load failure while waiting keeps waiting", "MainReward", true, nullptr,
         [watch](AdDisplayerTest& t) {
             // One unit's failure does not settle the request, as another unit of the same
             // placement can still load and be shown.
             Unit("r_a").Fail(std::string("no fill"));
             t.Run(2);
             EXPECT_TRUE(Displayer()->isWaiting());
             Unit("r_b").Loaded();
             t.Run(2);
             watch("r_b", 1, false)(t);
         },
         {true, true, false}, shown, 1, 0},
        {"closed without its reward", "MainReward", true, loaded("r_a"), watch("r_a", 0, false), {true, false, false}, shown, 0, 0},
        {"doubled reward notices are one rewarded show", "MainReward", true, loaded("r_a"), watch("r_a", 3, false),
         {true, true, false}, shown, 1, 0},
        {"the network refuses the show", "MainReward", true,
         [loaded](AdDisplayerTest& t) { loaded("r_a")(t); ScriptedAdNetwork::script().isAcceptingShows = false; },
         nullptr, {false, false, false}, requestOnly, 0, 0},
        {"an interstitial rewards as it shows; a second one follows for a paid install", "MainInter", true,
         [loaded](AdDisplayerTest& t) {
             t.Wait(61.f);  // the placement's interval, counted from the start
             // The blanks around the value do not keep the install from counting as paid.
             Engine::Preferences::SetString("AppsFlyerAttrNew", " Non-Organic ");
             SetRemote({{"secinter_time", "0"}});
             // Reset after the preference and the remote value are set, so that the manager holds
             // nothing from before them.
             AdsAnalysisMgr::ResetForTest();
             loaded("i_a")(t);
             loaded("r_a")(t);
         },
         [](AdDisplayerTest& t) {
             Unit("i_a").HandleOnAdClosed();
             // The first close leads on to the second ad instead of ending the request: the index
             // moves from 0 to 1 and no report has come yet.
             t.Run(2);
             EXPECT_EQ(Displayer()->adIndex(), 1);
             EXPECT_TRUE(t.m_Results.empty());
             Unit("r_a").HandleOnAdClosed();  // the second ad never rewards: the first one's result stands
             t.End();
             t.Run(1);
         },
         {true, true, false},
         {"ShowAD Revive-request", "ad_button_click {ad_position=Revive}", "ShowAD Revive-0",
          "ad_show {ad_position=Revive, is_success=success}", "ShowAD Revive-1", "ad_show {ad_position=Revive, is_success=success}"},
         0, 1},
        {"an organic install gets no second interstitial", "MainInter", true,
         [loaded](AdDisplayerTest& t) { t.Wait(61.f); loaded("i_a")(t); loaded("r_a")(t); },
         [](AdDisplayerTest& t) {
             Unit("i_a").HandleOnAdClosed();
             t.End();
             t.Run(1);
         },
         {true, true, false}, shown, 0, 1},
        {"the interstitial time-out with the ad on screen waits for its close", "MainInter", true,
         [loaded](AdDisplayerTest& t) { t.Wait(61.f); loaded("i_a")(t); },
         [](AdDisplayerTest& t) {
             // Runs 5 s past the time-out while the ad is still open; the request has to stay
             // alive until the close.
             t.Wait(AdDisplayer::kInterTimeoutSeconds + 5.f);
             EXPECT_TRUE(t.m_Results.empty()) << "a shown ad is not reported as not shown";
             Unit("i_a").HandleOnAdClosed();
             t.End();
             t.Run(1);
         },
         {true, true, false}, shown, 0, 1},
        {"the interstitial time-out while waiting ends the request", "MainInter", true,
         [](AdDisplayerTest& t) { t.Wait(61.f); },
         [](AdDisplayerTest& t) {
             // The two waits add up to exactly the time-out: no report one second before it, and
             // the report by its end.
             t.Wait(AdDisplayer::kInterTimeoutSeconds - 1.f);
             EXPECT_TRUE(t.m_Results.empty());
             t.Wait(1.f);
             // No notice from the test ends this request, so the end frame is worked back from the
             // report. The frame check further down then holds by itself, and the case rests on
             // the result, the events and the single report.
             t.m_EndFrame = t.m_ReportFrames.empty() ? -1 : t.m_ReportFrames.front() - 1;
         },
         {false, false, false}, requestOnly, 0, 0},
        {"the panel closed from outside reports what it has", "MainReward", true, nullptr,
         [](AdDisplayerTest& t) {
             t.End();
             t.Close();
             t.Run(1);
             t.m_EndFrame = t.m_ReportFrames.empty() ? -1 : t.m_ReportFrames.front() - 1;
             Unit("r_a").Loaded();  // too late: nobody listens any more
             t.Run(2);
             // The late load must not have led to a "show:r_a" entry in the network's journal.
             const std::vector<std::string> calls = TakeJournal();
             EXPECT_EQ(std::find(calls.begin(), calls.end(), "show:r_a"), calls.end());
         },
         {false, false, false}, requestOnly, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)AdsMgr::ResetInstance();
        ScriptedAdNetwork::Reset();
        // Group times are kept outside the manager, so resetting the manager is not enough to keep
        // one case's show from delaying the next.
        AdPlacement::ResetGroupTimes();
        AdsMgr::S().SetIsNoAdsMode(false);
        SetRemote({});
        Engine::Preferences::DeleteAll();
        AdsAnalysisMgr::ResetForTest();
        // The ads are built after the remote values and preferences have been cleared, so each
        // case starts from the same ground.
        BuiltAds();
        m_Results.clear();
        m_ReportFrames.clear();
        m_EndFrame = -1;
        if (c.before) c.before(*this);
        // Gives the notices sent by the before step time to be applied ahead of the tap.
        StepFrames(2);
        // From here on the journal holds only what the request itself sends.
        AdapterJournal().clear();
        Request(c.placement, c.isForced);
        if (c.during) {
            ASSERT_NE(Displayer(), nullptr);
            c.during(*this);
        } else {
            // Cases without a during step end inside Request's own two frames, so the end frame is
            // taken from the report.
            m_EndFrame = m_ReportFrames.empty() ? -1 : m_ReportFrames.front() - 1;
        }
        // Extra frames give a wrong second report the chance to appear before the count is
        // checked.
        StepFrames(3);
        // Stops the test when there is no report, since the checks below read the first element.
        ASSERT_EQ(m_Results.size(), 1u) << "one report per request";
        EXPECT_EQ(m_Results.front(), c.expected);
        EXPECT_EQ(m_RewardIds.front(), "revive");
        EXPECT_EQ(m_ReportFrames.front(), m_EndFrame + 1) << "the panel closes on the frame after the request ends";
        EXPECT_EQ(Displayer(), nullptr);
        EXPECT_EQ(AdEvents(), c.events);
        EXPECT_EQ(AdsAnalysisMgr::S().rewardShowCount(), c.rewardShows);
        EXPECT_EQ(AdsAnalysisMgr::S().interShowCount(), c.interShows);
        // Looks at all interfaces, not just the placement's own, because a listener left behind
        // would still point at the closed displayer.
        for (const auto& [name, adInterface] : AdsMgr::S().interfaces()) {
            EXPECT_EQ(adInterface->adEventListener(), nullptr) << name << " still has the displayer as listener";
        }
        // Undoes the refusing case, so that the units of later cases can show again.
        ScriptedAdNetwork::script().isAcceptingShows = true;
    }
}

// A wrong placement opens nothing and reports nothing.
TEST_F(AdDisplayerTest, AnUnknownPlacementOrOneWithoutAFirstInterfaceOpensNothing) {
    BuiltAds();
    // An unknown name, a placement without a first interface and an empty name all have to end the
    // same way.
    for (const char* placement : {"NoSuchPlacement", "NoFirst", ""}) {
        SCOPED_TRACE(placement);
        Request(placement);
        EXPECT_EQ(Displayer(), nullptr);
        EXPECT_TRUE(m_Results.empty());
    }
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Invalid First AD PlacementID."));
}

// The spinner is up only while waiting; the cached panel serves the next request afresh.
TEST_F(AdDisplayerTest, TheSpinnerShowsOnlyWhileWaitingAndTheCachedPanelStartsAfresh) {
    BuiltAds();
    Request("MainReward");
    AdDisplayer* first = Displayer();
    ASSERT_NE(first, nullptr);
    // The pointer is kept for the second request too, which works because the same panel object is
    // used again.
    Engine::GameObject* spinner = first->GetGameObject()->FindChild("LoadingRoot");
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->IsActiveSelf());
    Unit("r_a").Loaded();
    StepFrames(2);
    EXPECT_FALSE(spinner->IsActiveSelf());
    Unit("r_a").HandleOnAdRewarded();
    Unit("r_a").HandleOnAdClosed();
    StepFrames(3);
    ASSERT_EQ(m_Results.size(), 1u);

    // Loaded before the second request, so that request finds an ad ready and can skip the wait.
    Unit("r_b").Loaded();
    StepFrames(2);
    Request("MainReward");
    EXPECT_EQ(Displayer(), first) << "the cached displayer is reused";
    EXPECT_FALSE(spinner->IsActiveSelf()) << "an ad was ready: no waiting";
    // Closed without a reward on purpose: the first request was rewarded, so a flag carried over
    // would show up as (1, 1, 0).
    Unit("r_b").HandleOnAdClosed();
    StepFrames(3);
    ASSERT_EQ(m_Results.size(), 2u);
    EXPECT_EQ(m_Results.back(), (Result{true, false, false})) << "nothing of the last request stays";
}

// Over the network's stand-in, whose answers come from its own thread: the request waits
// with the spinner for a late load, shows, and three reward notices of one video count as
// one rewarded show.
TEST_F(AdDisplayerTest, TheNetworksAnswersFromItsThreadEndInOneReportAndOneRewardedShow) {
    using TaurusX::TaurusXAds;
    TaurusXAds::ResetForTest();
    StandinRecorder::Reset();
    TaurusXAdsAdapter::Register();
    // After the three heading lines comes a single unit, t_r on Reward0. Its Android id u-tr is
    // the key under which the script below is stored, so the two must match.
    ASSERT_TRUE(ParseText<TDAdConfigTable>(
        "Ad units\t\t\t\t\t\t\t\t\t\t\t\n"
        "string\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring\n"
        "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos\n"
        "t_r\t2\tReward0\torvkit\t100\t\t0\t\tfalse\tfalse\tu-tr\t\n"));
    TaurusX::UnitScript script;
    // The load takes 200 ms of real time, which leaves the first request waiting when it is
    // checked.
    script.loadDelayMs = 200;
    script.rewardNotices = 3;
    script.closeDelayMs = 30;
    TaurusXAds::Script("u-tr", script);
    (void)AdsMgr::ResetInstance();
    // Built only after the table, the script and the adapter are in place, so the ads use this
    // unit.
    BuiltAds();
    for (int repeat = 0; repeat < 5; ++repeat) {
        SCOPED_TRACE(repeat);
        m_Results.clear();
        Engine::Preferences::DeleteAll();
        // Starts the count at zero for each repeat, which is why 1 is expected every time and not
        // a growing total.
        AdsAnalysisMgr::ResetForTest();
        Request("MainReward");
        ASSERT_NE(Displayer(), nullptr);
        // Checked on the first pass only, as later requests may find an ad that was loaded in the
        // meantime.
        if (repeat == 0) {
            EXPECT_TRUE(Displayer()->isWaiting()) << "nothing loaded yet: the spinner";
        }
        // Each round waits for the network's thread and then steps a frame, which applies its
        // answers on the main thread. The limit of 400 rounds makes a lost report fail the test
        // instead of hanging it.
        for (int i = 0; i < 400 && m_Results.empty(); ++i) {
            (void)TaurusXAds::WaitForAnswers();
            StepFrames(1);
        }
        ASSERT_EQ(m_Results.size(), 1u);
        EXPECT_EQ(m_Results.front(), (Result{true, true, false}));
        EXPECT_EQ(AdsAnalysisMgr::S().rewardShowCount(), 1) << "three notices, one watched video";
        // Remaining notices of the same video get three more frames to arrive and must not cause a
        // second report.
        StepFrames(3);
        EXPECT_EQ(m_Results.size(), 1u);
    }
    (void)AdsMgr::ResetInstance();  // the network's objects go before the stand-in resets
    TaurusXAds::ResetForTest();
}

}  // namespace
}  // namespace Halvern::Testing
