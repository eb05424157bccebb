#include "game/meta/StaminaMgr.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/OnEvent.h"
#include "framework/core/Timer.h"
#include "game/save/GameData.h"
#include "game/save/StaminaData.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// A loaded save with the timer service in the world; frames of one second move the frame
// clock and the wall clock together (the game in the foreground).
class StaminaMgrTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_NE(Halvern::Timer::S(), nullptr);
        Start();
        StaminaMgr::ResetForTest();
        for (EventID id : {EventID::OnStaminaStartTick, EventID::OnStaminaStopTick}) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &StaminaMgrTest::OnEvent));
        }
        ClearRecords();
    }
    void TearDown() override {
        for (EventID id : {EventID::OnStaminaStartTick, EventID::OnStaminaStopTick}) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &StaminaMgrTest::OnEvent));
        }
        StaminaMgr::ResetForTest();
        SaveFixture::TearDown();
    }

    static StaminaData& Stamina() { return Data().staminaData; }
    static StaminaMgr& Mgr() { return StaminaMgr::S(); }
    static std::int64_t Now() { return std::stoll(Halvern::CustomExtensions::GetTimeStampUniSec()); }
    // Seconds of play in the foreground, one frame a second. The timer fires an item once
    // its time is strictly past, so a frame a hair over the second delivers one tick each.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            MoveClock(1.0);
            Step(1.0f, kFrameSeconds);
        }
    }
    static constexpr float kFrameSeconds = 1.001f;
    // The game in the background: the wall clock moves, then one frame brings it back.
    void Background(int seconds) {
        MoveClock(seconds);
        Step(0.02f, static_cast<float>(seconds));
    }
    // The save as a run left it, then a start after `closed` seconds.
    void StartAfter(int stamina, std::optional<std::string> saved, int closed) {
        Stamina().stamina = stamina;
        Stamina().lastRecoverTime = saved.value_or(std::to_string(Now()));
        MoveClock(closed);
        ClearRecords();
        Data().ResetDataDirty();
        Mgr().Init();
    }
};

// The start's catch-up: whole periods under the cap, the timer for the rest of the period,
// the saved time as the countdown says.
TEST_F(StaminaMgrTest, TheStartCatchesUpTheTimeTheGameWasClosed) {
    struct Case {
        const char* name;
        int stamina;
        std::optional<std::string> saved;  // nullopt: the time the run left
        int closed;
        int staminaAfter;
        int timer;                  // seconds of the started timer; 0 when none runs
        std::int64_t savedFromNow;  // saved time after the start, relative to now
        int savedAhead = 0;         // the saved time that many seconds after now (a clock set back)
    };
    const Case cases[] = {
        {"a fresh save stores now and starts a full period", 10, std::string(), 0, 10, 600, 0},
        {"250 s closed: no point, the rest of the period", 10, std::nullopt, 250, 10, 350, -250},
        {"1800 s closed: three points, a full period", 2, std::nullopt, 1800, 5, 600, 0},
        {"5700 s closed: capped at 12, no timer", 5, std::nullopt, 5700, 12, 0, 0},
        {"1000 s closed: one point, the saved time keeps the 400 s served", 3, std::nullopt, 1000, 4, 200, -400},
        {"bought stamina above the cap is kept", 15, std::nullopt, 1300, 15, 0, 0},
        {"a clock set back an hour restarts the period now", 4, std::nullopt, 0, 4, 600, 0, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaminaMgr::ResetForTest();
        StartAfter(c.stamina, c.savedAhead > 0 ? std::optional(std::to_string(Now() + c.savedAhead)) : c.saved,
                   c.closed);
        EXPECT_EQ(Stamina().stamina, c.staminaAfter);
        EXPECT_EQ(Mgr().IsRecovering(), c.timer > 0);
        const std::vector<std::string> starts = EventsOf(EventID::OnStaminaStartTick);
        if (c.timer > 0) {
            EXPECT_EQ(starts, std::vector<std::string>{std::to_string(c.timer)});
        } else {
            EXPECT_TRUE(starts.empty());
        }
        EXPECT_EQ(std::stoll(Stamina().lastRecoverTime), Now() + c.savedFromNow);
        EXPECT_EQ(Log().Count(LogKind::kWarning), 0);
    }
}

// After a catch-up that left part of a period served, the point comes when the countdown
// ends and recovery goes on (it used to stall until the next start).
TEST_F(StaminaMgrTest, RecoveryAfterACatchUpNeverStalls) {
    StartAfter(3, std::nullopt, 1000);
    ASSERT_EQ(Stamina().stamina, 4);
    Play(199);
    EXPECT_EQ(Stamina().stamina, 4);
    EXPECT_EQ(Mgr().GetLeftTime(), 1);
    Play(1);
    EXPECT_EQ(Stamina().stamina, 5) << "the point is due when the countdown reaches zero";
    EXPECT_TRUE(Mgr().IsRecovering());
    EXPECT_EQ(EventsOf(EventID::OnStaminaStartTick), (std::vector<std::string>{"200", "600"}));
    Play(600);
    EXPECT_EQ(Stamina().stamina, 6);
}

// The worked example: at T+250 a 350 s timer; the point at T+600 and T+1200, then idle.
TEST_F(StaminaMgrTest, TheForegroundAddsAPointEachPeriodUpToTheCap) {
    StartAfter(10, std::nullopt, 250);
    const std::int64_t t = Now() - 250;
    Play(350);
    EXPECT_EQ(Stamina().stamina, 11);
    EXPECT_EQ(std::stoll(Stamina().lastRecoverTime), t + 600);
    Play(600);
    EXPECT_EQ(Stamina().stamina, 12);
    EXPECT_FALSE(Mgr().IsRecovering());
    EXPECT_EQ(Mgr().GetLeftTime(), 0);
    EXPECT_EQ(EventsOf(EventID::OnStaminaStartTick), (std::vector<std::string>{"350", "600"}));
    EXPECT_EQ(EventsOf(EventID::OnStaminaStopTick).size(), 2u);
}

// A timer that ends before its period (a forced short timer) waits for the rest of the
// period instead of keeping a dead timer.
TEST_F(StaminaMgrTest, APeriodEndWithTooLittleTimeReArmsForTheRest) {
    StartAfter(12, std::nullopt, 0);
    Stamina().stamina = 10;
    Mgr().StartAutoRecover(100);
    ClearRecords();
    Play(100);
    EXPECT_EQ(Stamina().stamina, 10);
    EXPECT_TRUE(Mgr().IsRecovering()) << "re-armed, not dead";
    EXPECT_EQ(EventsOf(EventID::OnStaminaStartTick), std::vector<std::string>{"500"});
    Play(500);
    EXPECT_EQ(Stamina().stamina, 11);
}

// The countdown counts delivered ticks: time in the background does not run it down.
TEST_F(StaminaMgrTest, TimeWithoutFramesDoesNotRunTheCountdown) {
    StartAfter(10, std::nullopt, 0);
    Play(100);
    EXPECT_EQ(Mgr().GetLeftTime(), 500);
    Background(3600);
    EXPECT_EQ(Mgr().GetLeftTime(), 499);
    EXPECT_EQ(Stamina().stamina, 10);
    Play(499);
    EXPECT_EQ(Stamina().stamina, 11) << "the late end still finds its period served";
}

TEST_F(StaminaMgrTest, ASavedTimeThatIsNoNumberCountsAsNowWithOneWarning) {
    StartAfter(6, std::string("12:30 yesterday"), 900);
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "is not a number"));
    EXPECT_EQ(Stamina().lastRecoverTime, std::to_string(Now()));
    EXPECT_TRUE(Data().GetIsDataDirty());
    EXPECT_EQ(Stamina().stamina, 6);
    EXPECT_EQ(EventsOf(EventID::OnStaminaStartTick), std::vector<std::string>{"600"});
}

// Changes through the manager: spends refused whole, caps, and the timer kept in step.
TEST_F(StaminaMgrTest, ChangesKeepTheirCapsAndTheTimerInStep) {
    struct Case {
        const char* name;
        int before;
        int count;
        bool isAuto;
        int after;
        int addedEvents;
        bool isRecovering;
    };
    const Case cases[] = {
        {"a spend beyond the balance is refused whole", 3, -5, false, 3, 0, true},
        {"a spend of everything", 3, -3, false, 0, 1, true},
        {"any spend at 0 is refused", 0, -1, false, 0, 0, true},
        {"a recovery point stops at 12", 11, 3, true, 12, 1, false},
        {"a recovery point never cuts bought stamina", 15, 1, true, 15, 1, false},
        {"other gains stop at 9999", 9995, 12, false, 9999, 1, false},
        {"a spend from the cap starts a full period", 12, -1, false, 11, 1, true},
        {"nothing for a count of 0", 7, 0, false, 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaminaMgr::ResetForTest();
        StartAfter(c.before, std::nullopt, 0);
        if (c.before >= 12) {
            ASSERT_FALSE(Mgr().IsRecovering());
        }
        ClearRecords();
        Mgr().AddStamina(c.count, c.isAuto, 0);
        EXPECT_EQ(Stamina().stamina, c.after);
        EXPECT_EQ(static_cast<int>(EventsOf(EventID::OnStaminaAdded).size()), c.addedEvents);
        EXPECT_EQ(Mgr().IsRecovering(), c.isRecovering);
        if (c.before >= 12 && c.isRecovering) {
            EXPECT_EQ(EventsOf(EventID::OnStaminaStartTick), std::vector<std::string>{"600"});
        }
    }
}

// The save's own stamina grants (items) reach the timer too.
TEST_F(StaminaMgrTest, AnItemGrantThatFillsStaminaStopsTheTimer) {
    StartAfter(11, std::nullopt, 0);
    ASSERT_TRUE(Mgr().IsRecovering());
    ASSERT_TRUE(Data().AddProp(102, 1, false));
    EXPECT_EQ(Stamina().stamina, 12);
    EXPECT_FALSE(Mgr().IsRecovering());
    EXPECT_EQ(EventsOf(EventID::OnStaminaStopTick).size(), 1u);
}

TEST_F(StaminaMgrTest, SuppliesCostMoreThroughTheDayAndResetDaily) {
    const int prices[] = {30, 50, 80, 80, 80};
    const int counts[] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i) {
        Stamina().staminaSupplyCount = counts[i];
        EXPECT_EQ(Stamina().GetSupplyGemNeed(), prices[i]) << "count " << counts[i];
    }
    Stamina().ResetDaily();
    EXPECT_EQ(Stamina().GetSupplyGemNeed(), 30);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
