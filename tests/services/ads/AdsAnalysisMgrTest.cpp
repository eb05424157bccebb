/*
 * Checks how stored counters and remote values become an interstitial interval and a user grade,
 * and how that interval gates the interstitials. Made writes the remote values and the counters
 * first and resets the manager last, so the manager starts from them. Frames then moves its
 * timers, and the Add calls report shows. Results are read from the manager, from Preferences and
 * from the analytics lines in AdapterJournal, which Labels filters by event name. The last test
 * needs no manager: it drives AdEventLogger directly.
 */
#include "engine/platform/Preferences.h"
#include "services/ads/AdAnalysisMgr.h"
#include "services/ads/AdDefine.h"
#include "services/ads/AdEventLogger.h"
#include "services/ads/AdsAnalysisDefine.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "tests/services/ads/AdDisplayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Halvern::Testing {
namespace {

using Define = AdsAnalysisDefine;

class AdsAnalysisMgrTest : public AdDisplayerFixture {
protected:
    // The pacing made afresh from stored counters and remote values.
    AdsAnalysisMgr& Made(const std::vector<std::pair<std::string, std::string>>& remote, int minutes, int rewards, int inters) {
        SetRemote(remote);
        // Also removes the grade stored by an earlier case, so each case starts from grade 0 and a
        // grade event means a change from that.
        Engine::Preferences::DeleteAll();
        Engine::Preferences::SetInt(Define::PLAY_MINTIME, minutes);
        Engine::Preferences::SetInt(Define::REWARD_SHOW_COUNT, rewards);
        Engine::Preferences::SetInt(Define::INTER_SHOW_COUNT, inters);
        // Cleared before the reset, because the new manager may report its first grade while it is
        // being made, and the tests count that event.
        AdapterJournal().clear();
        return AdsAnalysisMgr::ResetForTest();
    }
    // The analytics labels rec1 heard for one event.
    static std::vector<std::string> Labels(const std::string& eventName) {
        std::vector<std::string> labels;
        // The head ends with the comma and space, so an event whose name merely starts with
        // eventName does not match. The cut drops the head and the closing bracket:
        // "rec1.CustomEvent(RewardCount, Reward0-10)" gives "Reward0-10".
        const std::string head = "rec1.CustomEvent(" + eventName + ", ";
        for (const std::string& line : AdapterJournal()) {
            if (line.rfind(head, 0) == 0) labels.push_back(line.substr(head.size(), line.size() - head.size() - 1));
        }
        return labels;
    }
};

// A base of 60 s, 10 s off per whole point and 0.1 point per played minute: 30 minutes make 3
// points, so the interval is 60 - 30 = 30 s.
const std::vector<std::pair<std::string, std::string>> kTimeOnly = {{"show_inter_time", "60#10"}, {"playtime_weight", "0.1"}};

// The interval falls with the player's value and the grade rises as it falls.
TEST_F(AdsAnalysisMgrTest, IntervalAndGradeFollowMinutesShowsAndWeights) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> remote;
        int minutes, rewards, inters;
        int interval, grade;
    };
    // Each expected grade under the 60 s base equals the number of thresholds (0, 6, 12 up to 54)
    // at or above the interval. An interval of 50 has only 54 above it, grade 1; 30 has 30, 36,
    // 42, 48 and 54, grade 5; 0 has all ten, grade 10; 60 has none, grade 0.
    const Case cases[] = {
        {"a fresh player", kTimeOnly, 0, 0, 0, 60, 0},
        {"ten minutes take ten seconds off", kTimeOnly, 10, 0, 0, 50, 1},
        {"half an hour", kTimeOnly, 30, 0, 0, 30, 5},
        {"an hour reaches no wait at all", kTimeOnly, 60, 0, 0, 0, 10},
        {"never below zero", kTimeOnly, 500, 0, 0, 0, 10},
        {"weights add up, truncated", {{"show_inter_time", "60#10"}, {"playtime_weight", "0.1"}, {"reward_weight", "0.5"}, {"inter_weight", "0.25"}},
         9, 3, 2, 40, 3},  // 0.9 + 1.5 + 0.5 = 2.9 -> 2 points
        {"no weights: the base interval", {{"show_inter_time", "45#10"}}, 100, 100, 100, 45, 0},
        {"no list: the interval is never worked out", {{"playtime_weight", "1"}}, 100, 0, 0, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsAnalysisMgr& pacing = Made(c.remote, c.minutes, c.rewards, c.inters);
        EXPECT_EQ(pacing.interInterval(), c.interval);
        EXPECT_EQ(pacing.userGrade(), c.grade);
        // The default of 0 lets this hold for grade 0 even when no grade was ever written.
        EXPECT_EQ(Engine::Preferences::GetInt(Define::USER_GRADE, 0), c.grade);
        EXPECT_EQ(Labels(Define::USER_GRADE).size(), c.grade == 0 ? 0u : 1u) << "one event per change, none without";
    }
    // Thresholds: a tenth of the base interval per grade.
    EXPECT_EQ(Made(kTimeOnly, 0, 0, 0).gradeThresholds(), (std::array<int, 10>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54}));
}

// Played minutes, shows and grade changes as they happen, each grade change reported once.
TEST_F(AdsAnalysisMgrTest, MinutesAndShowsMoveTheIntervalAndEachGradeChangeIsReportedOnce) {
    AdsAnalysisMgr& pacing = Made(kTimeOnly, 29, 0, 0);
    EXPECT_EQ(pacing.interInterval(), 40);  // 2.9 points count as 2
    EXPECT_EQ(pacing.userGrade(), 3);
    // 600 steps of 0.1 s may add up to slightly under a minute in floating point; the extra frame
    // carries the timer past it. The 30th minute completes the third point, so the interval drops
    // from 40 to 30.
    Frames(601, 0.1f);  // a minute of play
    EXPECT_EQ(pacing.playMinTime(), 30);
    EXPECT_EQ(Engine::Preferences::GetInt(Define::PLAY_MINTIME), 30);
    EXPECT_EQ(pacing.interInterval(), 30);
    EXPECT_EQ(pacing.userGrade(), 5);
    // The first label dates from the making of the manager, the second from the minute just
    // played. The grade jumps from 3 to 5, and the skipped grade 4 gets no event.
    EXPECT_EQ(Labels(Define::USER_GRADE), (std::vector<std::string>{"User_Grade3_0", "User_Grade5_0"}));

    pacing.AddRewardShowCount();
    EXPECT_EQ(pacing.rewardShowCount(), 1);
    // The time of the last video is kept in played minutes, not as a clock time, so it equals
    // playMinTime at the show.
    EXPECT_EQ(pacing.lastShowVideoTime(), 30);
    EXPECT_EQ(Engine::Preferences::GetInt(Define::LAST_VIDEO_SHOW_TIME), 30);
    EXPECT_EQ(Labels(Define::USER_GRADE).size(), 2u) << "a reward without weight changes nothing";
}

// The gate opens interval + 1 seconds after the start or the last interstitial.
TEST_F(AdsAnalysisMgrTest, TheInterstitialGateOpensOnceTheIntervalHasPassed) {
    AdsAnalysisMgr& pacing = Made({{"show_inter_time", "3#1"}}, 0, 0, 0);
    // Samples are taken about half a second away from the one-second ticks, so rounding in the
    // frame times cannot change the outcome: 3.5 s lies before the fourth tick, 4.5 s after it.
    Frames(35, 0.1f);
    EXPECT_FALSE(pacing.IsInterAvailable()) << "still closed after 3.5 s";
    Frames(10, 0.1f);
    EXPECT_TRUE(pacing.IsInterAvailable()) << "open at the fourth tick";
    Frames(30, 0.1f);
    EXPECT_TRUE(pacing.IsInterAvailable()) << "stays open until the next show";
    pacing.AddInterShowCount();
    EXPECT_EQ(Engine::Preferences::GetInt(Define::INTER_SHOW_COUNT), 1);
    // 1.2 s passes the first tick of the timer restarted by the show; the 3.5 s after it make 4.7
    // s in all, past the fourth tick, where the gate opens again.
    Frames(12, 0.1f);
    EXPECT_FALSE(pacing.IsInterAvailable()) << "closed at the new timer's first tick";
    Frames(35, 0.1f);
    EXPECT_TRUE(pacing.IsInterAvailable());

    // The gate is what every interstitial interface asks first.
    AdInterface::SetInterstitialGate([] { return AdsAnalysisMgr::S().IsInterAvailable(); });
    BuiltAds();
    Unit("i_a").Loaded();
    StepFrames(2);
    EXPECT_TRUE(AdsMgr::S().GetAdInterface("Inter0")->isAdReady());
    AdsAnalysisMgr::S().AddInterShowCount();
    Frames(12, 0.1f);
    // Nothing has used up the loaded ad since the check above; only the gate has closed, and that
    // alone makes the interface not ready.
    EXPECT_FALSE(AdsMgr::S().GetAdInterface("Inter0")->isAdReady());
    EXPECT_TRUE(AdsMgr::S().GetAdInterface("Reward0")->GetHandlerList().empty() ||
                !AdsMgr::S().GetAdInterface("Reward0")->isAdReady())
        << "rewarded ads do not wait for the gate but none is loaded";
}

// The second interstitial: never past the remote threshold, always at grade 10.
TEST_F(AdsAnalysisMgrTest, ASecondInterstitialNeedsTheThresholdAndADrawUnderTheGrade) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> remote;
        int minutes;
        int expectedPasses;  // of 100 draws; -1: some but not all
    };
    // Sixty minutes bring the interval to 0 and thirty to 30, so the last two cases sit exactly on
    // their thresholds of 0 and 30: an interval equal to the threshold is still let through. In
    // the second case 30 exceeds 20 and no draw can pass.
    const Case cases[] = {
        {"the default threshold never passes", kTimeOnly, 60, 0},
        {"an interval above the threshold", {{"show_inter_time", "60#10"}, {"playtime_weight", "0.1"}, {"secinter_time", "20"}}, 30, 0},
        {"grade 10 always passes", {{"show_inter_time", "60#10"}, {"playtime_weight", "0.1"}, {"secinter_time", "0"}}, 60, 100},
        {"grade 5: about half", {{"show_inter_time", "60#10"}, {"playtime_weight", "0.1"}, {"secinter_time", "30"}}, 30, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsAnalysisMgr& pacing = Made(c.remote, c.minutes, 0, 0);
        int passes = 0;
        for (int i = 0; i < 100; ++i) passes += pacing.IsSecInterAvaliable() ? 1 : 0;
        if (c.expectedPasses >= 0) {
            EXPECT_EQ(passes, c.expectedPasses);
        } else {
            // The draw is random, so the count is only held within a wide band, 31 to 84 of 100.
            EXPECT_GT(passes, 30);
            EXPECT_LT(passes, 85);
        }
    }
}

// Impressions: each logged one counts for its interface, the tenth reports.
TEST_F(AdsAnalysisMgrTest, ImpressionsAreCountedPerInterfaceAndEveryTenthIsReported) {
    AdEventLogger reward(AdType::RewardedVideo);
    reward.SetAdInterface("Reward0");
    AdEventLogger banner(AdType::Banner);
    banner.SetAdInterface("Banner0");
    banner.SetIsEnable(false);
    AdEventLogger splash(AdType::SplashAD);
    splash.SetAdInterface("Splash0");
    // Counting goes on from the stored total: the fifth call brings it to 10 and the fifteenth to
    // 20. The reports therefore follow multiples of ten of the total, not every tenth call of this
    // run.
    Engine::Preferences::SetInt("Reward0", 5);  // from earlier runs
    AdapterJournal().clear();
    for (int i = 0; i < 15; ++i) {
        reward.LogIPU(nullptr);
        banner.LogIPU(nullptr);
        splash.LogIPU(nullptr);
    }
    EXPECT_EQ(Engine::Preferences::GetInt("Reward0"), 20);
    EXPECT_EQ(Labels("RewardCount"), (std::vector<std::string>{"Reward0-10", "Reward0-20"}));
    // The impression event itself goes out on every call, apart from the count reported at each
    // ten.
    EXPECT_EQ(Labels("IPU_RewardVideo").size(), 15u);
    EXPECT_EQ(Engine::Preferences::GetInt("Banner0", 0), 0) << "a banner logs no impressions";
    EXPECT_EQ(Engine::Preferences::GetInt("Splash0", 0), 0) << "a type without event names logs nothing";
    EXPECT_STREQ(reward.impressionKey(), "Impression_Video");
    // A null key is how a type without event names shows itself, so callers must check before
    // using it as text.
    EXPECT_EQ(splash.ipuEventKey(), nullptr);
}

}  // namespace
}  // namespace Halvern::Testing
