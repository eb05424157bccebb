/*
 * Tests the milestones for a day's ad revenue. Each ad's eCPM is added to the day's sum, and when
 * the sum reaches the next of five thresholds for the current language, one event goes to the
 * analytics adapters and to Firebase. The sum, the index of the last threshold passed and the day
 * number are kept in Preferences, so they carry over to a later launch on the same day, while a
 * new day clears the sum and the index.
 */
#include "tests/services/sdk/MilestonesFixture.h"

namespace Halvern::Testing {
namespace {

using Prefs = Engine::Preferences;

class TaichiMgrTest : public MilestonesFixture {
protected:
    TaichiMgr& Started(const std::vector<std::string>& values) {
        TaichiMgr* taichi = TaichiMgr::S();
        EXPECT_NE(taichi, nullptr);
        // Init25 takes one string per threshold, from Top50 to Top10, each holding language=value
        // pairs parted by "|".
        taichi->Init25(values);
        return *taichi;
    }
    static std::vector<std::string> Defaults() { return DefaultsOf(FirebaseMgr::TaichiKeys()); }
    // After each ad, the event it sent (empty for none), as the attribution SDK got it.
    static std::vector<std::string> EventPerAd(const std::vector<float>& ecpms) {
        std::vector<std::string> out;
        for (float ecpm : ecpms) {
            // The list of events only grows, so its size before the ad tells a new event from one
            // that an earlier ad sent.
            const std::size_t before = EventsOf("appsflyer").size();
            SendEcpm(ecpm);
            const std::vector<std::string> events = EventsOf("appsflyer");
            out.push_back(events.size() > before ? events.back() : std::string());
        }
        return out;
    }
};

TEST_F(TaichiMgrTest, TheDaysSumPassesOneThresholdPerAdByLanguage) {
    // Only the first string has an "en" entry, so the English thresholds are 20, 0, 0, 0, 0. An ad
    // of 20 passes the first, and the next ad passes the second even with an eCPM of 0, because 20
    // is not below 0.
    const std::vector<std::string> withEnglishTop50{"id=32|en=20", "id=46", "id=65", "id=96", "id=162"};
    struct Case {
        const char* name;
        const char* language;
        std::vector<std::string> thresholds;
        std::vector<float> ecpms;
        std::vector<std::string> events;  // per ad, "name, null"; empty: none
        std::vector<std::string> firebase;
    };
    // In the first case the sums are 20, 40 and 60 against 32, 46 and 65: 20 passes nothing, 40
    // passes 32, and 60 passes 46 but not 65. In the second, 200 lies above all five, yet the
    // index moves by one per ad, so ads worth 0 bring the other four events and the sixth ad finds
    // none left.
    const Case cases[] = {
        {"defaults: 20, 40, 60 pass Top50 then Top40, not Top30", "id", Defaults(), {20.f, 20.f, 20.f},
         {"", "AdLTV_OneDay_Top50Percent, null", "AdLTV_OneDay_Top40Percent, null"},
         {"AdLTV_OneDay_Top50Percent, value=32, currency=USD", "AdLTV_OneDay_Top40Percent, value=46, currency=USD"}},
        {"one big ad leaves the rest to the next four", "id", Defaults(), {200.f, 0.f, 0.f, 0.f, 0.f, 0.f},
         {"AdLTV_OneDay_Top50Percent, null", "AdLTV_OneDay_Top40Percent, null", "AdLTV_OneDay_Top30Percent, null",
          "AdLTV_OneDay_Top20Percent, null", "AdLTV_OneDay_Top10Percent, null", ""},
         {"AdLTV_OneDay_Top50Percent, value=32, currency=USD", "AdLTV_OneDay_Top40Percent, value=46, currency=USD",
          "AdLTV_OneDay_Top30Percent, value=65, currency=USD", "AdLTV_OneDay_Top20Percent, value=96, currency=USD",
          "AdLTV_OneDay_Top10Percent, value=162, currency=USD"}},
        {"a language without entries uses the first prefix", "en", Defaults(), {40.f},
         {"AdLTV_OneDay_Top50Percent, null"}, {"AdLTV_OneDay_Top50Percent, value=32, currency=USD"}},
        {"a language of one string has 0 elsewhere", "en", withEnglishTop50, {20.f, 0.f},
         {"AdLTV_OneDay_Top50Percent, null", "AdLTV_OneDay_Top40Percent, null"},
         {"AdLTV_OneDay_Top50Percent, value=20, currency=USD", "AdLTV_OneDay_Top40Percent, value=0, currency=USD"}},
        {"the fallback language keeps its own list", "id", withEnglishTop50, {20.f, 12.f},
         {"", "AdLTV_OneDay_Top50Percent, null"}, {"AdLTV_OneDay_Top50Percent, value=32, currency=USD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiped before the relaunch, or the new run would go on from the sum and index of the case
        // before.
        Prefs::DeleteAll();
        Relaunch(0);
        I18Mgr::S().SetLang(c.language);
        TaichiMgr& taichi = Started(c.thresholds);
        // The fallback is the first prefix in the threshold strings, whatever language is set, so
        // it is "id" in the English cases too.
        EXPECT_EQ(taichi.natvieCountry(), "id");
        EXPECT_EQ(EventPerAd(c.ecpms), c.events);
        EXPECT_EQ(FirebaseEvents(), c.firebase);
        // The other adapters hear the event too.
        EXPECT_EQ(EventsOf("rec1").size(), c.firebase.size());
    }
}

TEST_F(TaichiMgrTest, NothingBeforeTheStartAndOnlyTheFirstStartCounts) {
    // 500 is above the highest default, 162, so silence here can only mean that ads are ignored
    // before Init25. The sum read as 0 further down shows that this ad was not added later either.
    SendEcpm(500.f);
    EXPECT_TRUE(EventsOf("appsflyer").empty());
    TaichiMgr& taichi = Started(Defaults());
    taichi.Init25({"id=1", "id=2", "id=3", "id=4", "id=5"});
    EXPECT_EQ(*taichi.dicConfigByCountry().ListFor("id", ""), (std::vector<int>{32, 46, 65, 96, 162}));
    // An event without its eCPM changes nothing.
    EventSystem::S().Send(SDKEventID::OnAdECPM);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(TaichiMgr::kEcpmTodayKey, -1.f), 0.f);
    SendEcpm(10.f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(TaichiMgr::kEcpmTodayKey), 10.f);
}

TEST_F(TaichiMgrTest, AMovedDayClearsTheSumWithinAMinuteAndAcrossLaunches) {
    // Started at 23:58:30 of the install day: the minute ticks come at 23:59:30 and 00:00:30.
    Engine::WallClock::SetNowForTest(Engine::DateTime(2026, 3, 2, 23, 58, 30).Ticks());
    Started(Defaults());
    EXPECT_EQ(EventPerAd({100.f}), (std::vector<std::string>{"AdLTV_OneDay_Top50Percent, null"}));
    EXPECT_EQ(Prefs::GetInt(TaichiMgr::kPassDayKey, -9), 0);
    // Past midnight the same run notices the new day on its next minute tick.
    Frames(1250);
    EXPECT_EQ(Prefs::GetInt(TaichiMgr::kPassDayKey), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(TaichiMgr::kEcpmTodayKey), 0.f);
    // -1 stands for no threshold passed, so the new day begins again with Top50.
    EXPECT_EQ(Prefs::GetInt(TaichiMgr::kEcpmIndexKey), -1);
    EXPECT_EQ(EventPerAd({20.f, 20.f}), (std::vector<std::string>{"", "AdLTV_OneDay_Top50Percent, null"}));
    // A launch two days later starts from nothing; one the same day keeps the day's sum.
    Relaunch(0.1);
    TaichiMgr& same = Started(Defaults());
    EXPECT_EQ(same.GetPassDay(), 1);
    // The kept sum of 40 plus 10 gives 50, which passes 46. With the sum lost, 10 would pass
    // nothing; with the index lost, Top50 would be sent again.
    EXPECT_EQ(EventPerAd({10.f}), (std::vector<std::string>{"AdLTV_OneDay_Top40Percent, null"}));
    Relaunch(2);
    TaichiMgr& later = Started(Defaults());
    EXPECT_EQ(later.GetPassDay(), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(TaichiMgr::kEcpmTodayKey), 0.f);
    EXPECT_EQ(EventPerAd({40.f}), (std::vector<std::string>{"AdLTV_OneDay_Top50Percent, null"}));
}

}  // namespace
}  // namespace Halvern::Testing
