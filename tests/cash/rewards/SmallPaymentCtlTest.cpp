/*
 * Tests the small cash-out ladder: counting sign days, measuring a tier's conditions, moving on
 * after payments and binding the wallet. Sign days and paid tiers are kept in the preferences,
 * tiers come from the cash-out table, and sign missions go out through the reward manager once it
 * is ready. Two clocks are involved: MoveHours() shifts the calendar, while Run() drives the
 * timers, so a moved date is noticed only after frames have run. The ladder, table, preferences
 * and platform bridge are process-wide, so each test resets them before and after.
 */
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/standins/BRWalletStandin.h"
#include "cash/tables/TDCashoutTable.h"
#include "engine/base/WallClock.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventID.h"
#include "tests/cash/rewards/RichOXFixture.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

using Kind = SmallCashoutTaskKind;

// The ladder over the service's stand-in, a fixture ladder of four tiers, the wall clock
// frozen (local = UTC) and moved by whole hours; the day checker runs on the real-time timer.
class SmallPaymentCtlTest : public RichOXFixture {
protected:
    // The first three rows are title, types and column names. Condition and ValueNum are parallel
    // lists split at "|": tier 2 asks for 3 sign days and 5 stars. WithDrawId is what a paid
    // withdrawal is matched by.
    static constexpr std::string_view kTiers =
        "Small cash-outs\t\t\t\t\n"
        "int\tfloat\tstring\tstring\tstring\n"
        "Id\tCash\tCondition\tValueNum\tWithDrawId\n"
        "1\t0.3\tsign\t1\twd_1\n"
        "2\t1\tsign|star\t3|5\twd_2\n"
        "3\t2\tsign|cash\t2|1\twd_3\n"
        "4\t3\tsign\t4\twd_4\n"
        "5\t4\tsign\t5\twd_5\n"
        "6\t5\tsign\t6\twd_6\n"
        "7\t6\tsign\t7\twd_7\n"
        "8\t9.5\tsign\t9\twd_8\n";

    void SetUp() override {
        RichOXFixture::SetUp();
        Engine::Preferences::DeleteAll();
        SmallPaymentCtl::S().ResetForTest();
        Engine::NativeBridge::Reset();
        ReadTiers();
        Halvern::EventSystem::S().Register(EventID::UpdateSmallCashBtnWalletShow,
                                           Halvern::OnEvent(this, &SmallPaymentCtlTest::OnWalletShow));
    }
    void TearDown() override {
        Halvern::EventSystem::S().UnRegister(EventID::UpdateSmallCashBtnWalletShow,
                                             Halvern::OnEvent(this, &SmallPaymentCtlTest::OnWalletShow));
        SmallPaymentCtl::S().ResetForTest();
        Engine::NativeBridge::Reset();
        Engine::Preferences::DeleteAll();
        // A table with headers and no rows replaces the test's tiers, so that they do not stay
        // behind for tests that run later in the same process.
        const std::string empty = "Small cash-outs\t\nint\tfloat\nId\tCash\n";
        const Halvern::TableBytes bytes(empty.begin(), empty.end());
        (void)TDCashoutTable::Parse(&bytes);
        RichOXFixture::TearDown();
    }
    void OnWalletShow(int, const Halvern::EventParam&) { ++m_WalletShows; }
    // The fixture ladder (the manager's start reads the country's own table over it).
    static void ReadTiers() {
        const Halvern::TableBytes bytes(kTiers.begin(), kTiers.end());
        ASSERT_TRUE(TDCashoutTable::Parse(&bytes));
    }

    // Runs the frames of `seconds` of real time (the timers' clock) in 0.5 s steps.
    void Run(float seconds) {
        // Run(3.5f) makes seven frames. The service is waited for before each one, so an answer
        // that is due can be handled in that frame and not by chance in a later one.
        for (float t = 0; t < seconds; t += 0.5f) {
            RichOXStandin::S().WaitIdle();
            Step(0.5f, 0.5f);
        }
        Settle();
    }
    // Negative hours set the calendar back. The timers do not advance by this, so a Run() has to
    // follow before the ladder reacts.
    static void MoveHours(double hours) { Engine::WallClock::AdvanceForTest(hours * 3600.0); }
    // Counts every DoMission since the recorder was last reset, whatever its id; it equals the
    // sign missions only while a test starts no other mission.
    static int SignMissions() { return static_cast<int>(Halvern::StandinRecorder::CallsOf("richox", "DoMission").size()); }
    static SmallPaymentCtl& Ladder() { return SmallPaymentCtl::S(); }

    int m_WalletShows = 0;
};

TEST_F(SmallPaymentCtlTest, SignDaysFollowTheLocalCalendar) {
    // First run: no stored date, so the first day counts at once; its mission waits for the
    // manager, whose service answers its start 1.5 s late.
    RichOXStandin::S().Script("Init", {ROXAnswerTiming::kServiceThread, 1500, 0, ""});
    // Init() follows without waiting, so the day is counted and stored while the manager is still
    // starting. Counting and reporting are separate: the day is 1 at once, with the mission sent
    // later.
    Start();
    Ladder().Init();
    EXPECT_EQ(Ladder().curSignDay(), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("CurSignDay"), 1);
    EXPECT_EQ(Engine::Preferences::GetString("LastSignDate"), "2026-03-02 10:00:00");
    EXPECT_EQ(SignMissions(), 0) << "the manager is not ready yet";
    Run(3.f);
    ASSERT_TRUE(RichOXMgr::S().ready());
    EXPECT_EQ(SignMissions(), 1);
    EXPECT_EQ(LastArgs("DoMission"), "6940005, 1");
    EXPECT_EQ(Ladder().curSignDay(), 1) << "the answer's own count includes the day just reported";

    struct Step {
        const char* name;
        double hours;  // the clock moves by this much
        int signDay;   // the count afterwards
        int missions;  // sign missions reported so far
    };
    // The clock starts at 10:00 on 2 March. 00:30 on the 3rd is only 14.5 hours later yet counts,
    // so the calendar date decides and not a span of 24 hours. The jump to the 6th adds one day,
    // not three; going back to the 5th and returning to the 6th adds none, and the 7th makes 4.
    // Missions are running totals and rise with each counted day.
    const Step steps[] = {
        {"later the same day", 13.0, 1, 1},         // 23:00
        {"past midnight: a new day", 1.5, 2, 2},    // 00:30 the next day
        {"three days away count as one", 72.0, 3, 3},
        {"the clock set back a day: nothing", -24.0, 3, 3},
        {"the clock right again: that day was counted", 24.0, 3, 3},
        {"then the next day", 24.0, 4, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        MoveHours(s.hours);
        // Long enough for the day checker to come round at least once after the clock has moved.
        Run(3.5f);
        EXPECT_EQ(Ladder().curSignDay(), s.signDay);
        EXPECT_EQ(SignMissions(), s.missions);
    }
}

// The manager is not started here, so the count is shown to depend on the preferences and the
// clock alone. Each case stores 4 days: a date of yesterday makes 5, though only 25 hours have
// passed, while today's date leaves 4.
TEST_F(SmallPaymentCtlTest, AStoredDateCarriesOverAndAnUnreadableOneCountsAsToday) {
    struct Case {
        const char* name;
        const char* stored;
        int signDayAfter;
        bool isWarned;
    };
    const Case cases[] = {
        {"yesterday: a new day", "2026-03-01 09:00:00", 5, false},
        {"today: nothing", "2026-03-02 08:00:00", 4, false},
        {"a text no form reads", "03/01/2026 9:00:00 AM x", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ladder is a singleton that carries state from the previous case; after the reset,
        // Init() takes up the values stored below.
        SmallPaymentCtl::S().ResetForTest();
        Log().Clear();
        Engine::Preferences::SetInt("CurSignDay", 4);
        Engine::Preferences::SetString("LastSignDate", c.stored);
        Ladder().Init();
        Run(3.5f);
        EXPECT_EQ(Engine::Preferences::GetInt("CurSignDay"), c.signDayAfter);
        EXPECT_EQ(Log().Contains(Engine::LogKind::kWarning, "unreadable; counted as today"), c.isWarned);
        if (c.isWarned) {
            // The unreadable text is replaced by the current time, so the next day can be
            // recognised from a valid date.
            EXPECT_EQ(Engine::Preferences::GetString("LastSignDate"), "2026-03-02 10:00:00");
        }
    }
}

TEST_F(SmallPaymentCtlTest, TiersAreMeasuredInTheirConditionOrder) {
    // Two days with today's date: Init() adds none, and the measurements below start from exactly
    // 2.
    Engine::Preferences::SetInt("CurSignDay", 2);
    Engine::Preferences::SetString("LastSignDate", "2026-03-02 08:00:00");
    Ladder().Init();
    EXPECT_EQ(Ladder().curShowItemId(), 1);
    EXPECT_EQ(Ladder().curItemTaskInfo().allNum, 1);
    struct Case {
        int id;
        int met;
        Kind firstOpen;
    };
    // Two sign days; no saved game, so level and money measure 0.
    const Case cases[] = {
        {1, 1, Kind::none},   // 2 >= 1
        {2, 0, Kind::sign},   // 2 < 3, then star
        {3, 1, Kind::cash},   // exactly the goal meets it; cash 0 < 1
        {99, 0, Kind::none},  // no such tier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Ladder().GetTaskCompleteNumById(c.id), c.met);
        EXPECT_EQ(Ladder().GetTaskFirstUnCompleteKindById(c.id), c.firstOpen);
    }
}

TEST_F(SmallPaymentCtlTest, APaidTierIsRecordedOnceAndTheLadderMovesOn) {
    Start();
    Settle();
    ReadTiers();
    Ladder().Init();
    Run(1.f);
    // Drops the calls recorded during the start and the sign-in, so the count of three below
    // covers the payments alone.
    Halvern::StandinRecorder::Reset();
    // The three payments arrive with no frame between them. The delayed move then happens once,
    // from tier 1 straight to 4, with a single wallet event.
    for (const char* id : {"wd_1", "wd_2", "wd_3"}) {
        Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(std::string(id))});
    }
    EXPECT_EQ(Ladder().curShowItemId(), 1) << "the current tier moves 0.3 s later";
    Run(1.f);
    EXPECT_EQ(Ladder().curShowItemId(), 4);
    EXPECT_EQ(m_WalletShows, 1);
    EXPECT_EQ(Engine::Preferences::GetString("star3"), "true");
    EXPECT_EQ(RichOXStandin::S().PrivacyData("star3"), "true");
    const auto reports = Halvern::StandinRecorder::CallsOf("richox", "ReportAppEvent");
    ASSERT_EQ(reports.size(), 3u);
    // Tier 3 reports 1000 and not its cash of 2, unlike the later tiers, which report the table's
    // amount.
    EXPECT_EQ(reports[2].args, "withdraw_success_, 1000");

    // A tier past the named ones reports its cash; an id no tier has is only logged.
    Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(std::string("wd_8"))});
    Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(std::string("wd_404"))});
    Run(1.f);
    EXPECT_EQ(LastArgs("ReportAppEvent"), "withdraw_success_, 9.5");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "withdrawal wd_404 pays no tier of the table; ignored"));
    // Paying tier 8 ahead of its turn does not move the ladder, because tier 4 is still unpaid.
    EXPECT_EQ(Ladder().curShowItemId(), 4);
    for (const char* id : {"wd_4", "wd_5", "wd_6", "wd_7"}) {
        Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(std::string(id))});
    }
    Run(1.f);
    // Tier 8 was paid earlier, so after 4 to 7 none is left and the id becomes -2. Tier 2 then has
    // no open condition either, although its star goal was never measured as met.
    EXPECT_EQ(Ladder().curShowItemId(), -2);
    EXPECT_TRUE(Ladder().HaveNoTask());
    EXPECT_EQ(Ladder().GetTaskFirstUnCompleteKindById(2), Kind::none);
}

TEST_F(SmallPaymentCtlTest, TheBrazilianWalletBindsThroughThePlatformScreens) {
    struct Case {
        const char* name;
        bool isBound;
    };
    // Both outcomes start the same screen; only the result it hands back differs. Ladder and
    // bridge are reset for each case, so the bound state does not carry over and exactly one start
    // is expected each time.
    for (const Case& c : {Case{"bound", true}, Case{"refused", false}}) {
        SCOPED_TRACE(c.name);
        SmallPaymentCtl::S().ResetForTest();
        Engine::NativeBridge::Reset();
        Engine::NativeBridge::DefineCurrentActivity();
        // The code and text matter only when binding is refused, where they turn up in the logged
        // error.
        BRWalletStandin::Install({c.isBound, 7, "no account"});
        Ladder().Init();
        Ladder().OpenBrWalletUrl(0);
        // The result is read after one frame, which gives the ladder the chance to take in the
        // screen's answer.
        Step();
        EXPECT_EQ(Ladder().IsBrazilianWalletBound(), c.isBound);
        const auto starts = Engine::NativeBridge::CallsOf("start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].className, "com.fenmark.game.BRWalletAuthActivity");
        EXPECT_TRUE(starts[0].isFound);
        if (!c.isBound) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "br wallet: binding failed, code 7, no account"));
        }
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
