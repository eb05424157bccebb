/*
 * Checks which events GgMgr sends for rewarded videos, levels, cash-outs and advertising amounts,
 * and on which days after the first start. Input goes in through EventSystem or a direct call; the
 * results are read from the counters in Preferences and from what the recording adapter rec1 was
 * given. Relaunch destroys the manager and clears the journal but keeps the preferences, so
 * Started has to follow it, and a case that needs a new install empties the preferences first.
 */
#include "tests/services/sdk/MilestonesFixture.h"

#include "framework/core/EngineEventID.h"

namespace Halvern::Testing {
namespace {

using Prefs = Engine::Preferences;

class GgMgrTest : public MilestonesFixture {
protected:
    // Init takes six strings in a fixed order: three for levels, then three for rewarded videos.
    // They are passed in directly, so no Firebase start-up is needed.
    GgMgr& Started(const std::vector<std::string>& values = DefaultsOf(FirebaseMgr::GgKeys())) {
        GgMgr* gg = GgMgr::S();
        EXPECT_NE(gg, nullptr);
        gg->Init(values);
        return *gg;
    }
    // The first-day and cash-out events as every adapter but attribution-only ones saw them.
    static std::vector<std::string> Events() { return EventsOf("rec1"); }
    static std::vector<std::string> Reports() { return EventsOf("rec1", "CustomEventDic"); }
    static void RewardedVideo() { EventSystem::S().Send(EngineEventID::OnRewardAdsSuccess); }
    static void CashOut() { EventSystem::S().Send(SDKEventID::OnWithDrawTaskSuccess, EventParam{Engine::Value(std::string("w1"))}); }
};

TEST_F(GgMgrTest, FirstDayRewardedVideosReachTheFirstThresholdOfTheirLanguageOnly) {
    struct Case {
        const char* name;
        const char* language;
        std::vector<std::string> thresholds;
        int videos;
        std::vector<std::string> events;
    };
    // One event is sent for the first threshold reached, and later ones stay silent: six videos
    // pass 3, 5 and 6 but send only the first. In the br case the video list is 4, 1, 9, so one
    // video reaches the second position. With 9, 5, 2, two videos reach only the third.
    const Case cases[] = {
        {"defaults 3, 5, 6: only the forty-percent event, at the third video", "id", DefaultsOf(FirebaseMgr::GgKeys()), 6,
         {"FirstDay_RewardVideo_FortyPercent, null"}},
        {"two videos reach nothing", "id", DefaultsOf(FirebaseMgr::GgKeys()), 2, {}},
        {"a language without entries uses the level strings' first prefix", "pt",
         {"br=14", "id=16", "id=18", "id=3|br=4", "id=5|br=1", "id=6|br=9"}, 1,
         {"FirstDay_RewardVideo_ThirtyFivePercent, null"}},
        {"thresholds falling with the position reach the later events first", "id",
         {"id=14", "id=16", "id=18", "id=9", "id=5", "id=2"}, 2, {"FirstDay_RewardVideo_ThirtyPercent, null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the start, so that Started stores the current day as the first one and
        // the counters begin at 0.
        Prefs::DeleteAll();
        Relaunch(0);
        I18Mgr::S().SetLang(c.language);
        Started(c.thresholds);
        for (int i = 0; i < c.videos; ++i) RewardedVideo();
        // The counter goes on after the event was sent, so it equals the number of videos and not
        // the threshold reached.
        EXPECT_EQ(Prefs::GetInt(GgMgr::kIpuFirstDayKey), c.videos);
        EXPECT_EQ(Events(), c.events);
    }
}

TEST_F(GgMgrTest, TheFallbackPrefixComesFromTheLevelStringsFirst) {
    GgMgr& gg = Started({"br=14", "id=16", "", "en=3", "id=5", "id=6"});
    EXPECT_EQ(gg.natvieCountry(), "br");
    // No string has a zz entry, so the en fallback is used. It appears in the first video string
    // only, which gives 3 and then two zeros.
    EXPECT_EQ(*gg.dicConfigByCountryIPU().ListFor("zz", "en"), (std::vector<int>{3, 0, 0}));
}

TEST_F(GgMgrTest, RewardedVideosAfterTheInstallDayAndLevelsChangeNothingOfTheFirstDay) {
    Started();
    RewardedVideo();
    Relaunch(1);
    Started();
    // Counted, these four would bring the total to 5 and pass the threshold of 3; a day after the
    // install the count stays 1.
    for (int i = 0; i < 4; ++i) RewardedVideo();
    EXPECT_EQ(Prefs::GetInt(GgMgr::kIpuFirstDayKey), 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(GgMgrTest, FirstDayLevelsFollowTheSamePattern) {
    GgMgr& gg = Started();
    gg.UpdateLevelCount(13);
    EXPECT_TRUE(Events().empty());
    // UpdateLevelCount takes the level reached, not a step. 13 is below the first threshold of 14,
    // while 20 passes 14, 16 and 18 at once and still sends one event; 21 then only moves the
    // stored level.
    gg.UpdateLevelCount(20);
    gg.UpdateLevelCount(21);
    EXPECT_EQ(Prefs::GetInt(GgMgr::kLevelFirstDayKey), 21);
    EXPECT_EQ(Events(), (std::vector<std::string>{"FirstDay_LevelEvents_FortyPercent, null"}));
}

TEST_F(GgMgrTest, CashOutsOnTheInstallDayAndLater) {
    struct Case {
        const char* name;
        double firstCashOutDay;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"install day: both", 0, {"FirstDay_withdraw_success, null", "Daily_withdraw_success, null"}},
        {"third day: daily only", 3, {"Daily_withdraw_success, null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Relaunch(0);
        Started();
        // The start before this stored the install day, so the relaunch decides how many days
        // later the first cash-out comes.
        Relaunch(c.firstCashOutDay);
        Started();
        CashOut();
        EXPECT_EQ(Events(), c.first);
        // Drops the events of the first cash-out, which were compared above.
        AdapterJournal().clear();
        CashOut();
        Relaunch(1);
        Started();
        CashOut();
        EXPECT_TRUE(Events().empty()) << "a later cash-out sends nothing new";
    }
}

TEST_F(GgMgrTest, TheAllTimeEcpmIsReportedOnDaysOneToSevenAndAtStartOnDaysOneToSix) {
    struct Case {
        int day;
        bool isPurchase;
        bool isOpened;
    };
    // Day 7 is the edge between the two reports: the amount is still reported when it changes, but
    // no longer at the start.
    const Case cases[] = {{0, false, false}, {1, true, true}, {6, true, true}, {7, true, false}, {8, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Prefs::DeleteAll();
        Relaunch(0);
        Started();
        SendEcpm(250.f);
        Relaunch(c.day);
        Started();
        // 55 frames are 5.5 s, just past the delay.
        Frames(55);  // the start report comes 5 s after the start
        const std::vector<std::string> opened{"af_app_opened, {session=0.25}"};
        EXPECT_EQ(Reports(), c.isOpened ? opened : std::vector<std::string>{});
        // Reports carry the stored total divided by 1000: 250 gives session=0.25, and 250 + 750
        // gives purchase=1. The next 1000 raises the stored total to 2000 without a second report
        // that day.
        SendEcpm(750.f);
        SendEcpm(1000.f);  // the same day: once
        EXPECT_FLOAT_EQ(Prefs::GetFloat(GgMgr::kEcpmAllKey), 2000.f);
        std::vector<std::string> expected = c.isOpened ? opened : std::vector<std::string>{};
        if (c.isPurchase) expected.emplace_back("af_purchase, {purchase=1}");
        EXPECT_EQ(Reports(), expected);
    }
}

}  // namespace
}  // namespace Halvern::Testing
