/*
 * Puts a saved day and index into preferences, fixes the clock, and checks which index the sign
 * state then offers. Each SignState is built after the preferences are written, because it takes
 * its starting point from them. An index of -1 stands for none: nothing to sign now, or nothing
 * signed in the current run. The last test goes through the SignSystem singleton and the event bus
 * instead of a state of its own.
 */
#include "framework/data/SignSystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

constexpr const char* kIndexKey = "signindex_key_week_1298";
constexpr const char* kDayKey = "sign_key_week_1298";

// Today is 10 March 2024 (local) in every test.
class SignSystemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::SetLocalOffsetForTest(8 * 3600);
        // The time is given in UTC, so the 8 hours set above bring 01:00 to 09:00 and leave the
        // date at 10 March.
        Engine::WallClock::SetNowForTest(Engine::DateTime(2024, 3, 10, 1, 0, 0).Ticks());  // 09:00 local
    }
    void TearDown() override {
        Engine::WallClock::ResetForTest();
        EngineTest::TearDown();
    }
};

TEST_F(SignSystemTest, TheStoredDayAndIndexDecideWhatCanBeSigned) {
    struct Case {
        const char* name;
        const char* storedDay;  // nullptr: never stored
        int storedIndex;
        int signAble;
        int lastIndex;
        const char* dayAfter;
        int indexAfter;
    };
    // With 6 as the highest index, yesterday's 2 offers 3, while yesterday's 6 starts over at 0.
    // Starting over also rewrites the stored day to today and the index to 0; a run that goes on
    // leaves both untouched until Sign.
    const Case cases[] = {
        {"first start", nullptr, 0, 0, -1, "2024-03-10", 0},
        {"signed yesterday", "2024-03-09", 2, 3, 2, "2024-03-09", 2},
        {"signed yesterday at the end of the week", "2024-03-09", 6, 0, -1, "2024-03-10", 0},
        {"signed today", "2024-03-10", 4, -1, 4, "2024-03-10", 4},
        {"a day in the future", "2024-03-12", 1, -1, 1, "2024-03-12", 1},
        {"missed a day", "2024-03-08", 3, 0, -1, "2024-03-10", 0},
        {"ten days ago", "2024-02-29", 1, 0, -1, "2024-03-10", 0},
        {"not a date", "3/9/2024", 2, 0, -1, "2024-03-10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Preferences::DeleteAll();
        if (c.storedDay) {
            Engine::Preferences::SetString(kDayKey, c.storedDay);
            Engine::Preferences::SetInt(kIndexKey, c.storedIndex);
        }
        SignSystem::SignState state("week", 6);
        EXPECT_EQ(state.signAbleIndex(), c.signAble);
        EXPECT_EQ(state.lastSignIndex(), c.lastIndex);
        EXPECT_EQ(state.isSignAble(), c.signAble >= 0);
        EXPECT_EQ(Engine::Preferences::GetString(kDayKey), c.dayAfter);
        // The fallback -9 is expected by no case, so an index missing from preferences fails the
        // check.
        EXPECT_EQ(Engine::Preferences::GetInt(kIndexKey, -9), c.indexAfter);
    }
}

TEST_F(SignSystemTest, SigningTakesTodaysIndexOnce) {
    Engine::Preferences::SetString(kDayKey, "2024-03-09");
    Engine::Preferences::SetInt(kIndexKey, 2);
    SignSystem::SignState state("week", 6);
    ASSERT_TRUE(state.Sign());
    EXPECT_EQ(state.lastSignIndex(), 3);
    EXPECT_EQ(state.signAbleIndex(), -1);
    EXPECT_EQ(Engine::Preferences::GetInt(kIndexKey), 3);
    EXPECT_FALSE(state.Sign());

    // One day later the 3 signed above counts as yesterday's, so Check offers 4.
    Engine::WallClock::AdvanceForTest(24 * 3600.0);
    state.Check();
    EXPECT_EQ(state.signAbleIndex(), 4);
    state.Reset2NextSignDay();
    EXPECT_EQ(state.signAbleIndex(), -1);
    state.Reset();
    EXPECT_EQ(state.signAbleIndex(), 0);
}

TEST_F(SignSystemTest, ADayChangeReloadsTheWeekAndTellsTheBus) {
    SignSystem& signs = SignSystem::ResetInstance();
    signs.InitSignSystem();
    int changes = 0;
    const OnEvent counter = OnEvent::FromLambda(this, [&changes](int, const EventParam&) { ++changes; });
    EventSystem::S().Register(EngineEventID::OnSignStateChange, counter);
    // Written after InitSignSystem, so the 6 expected below shows that OnDateUpdate made the state
    // read preferences again.
    Engine::Preferences::SetString(kDayKey, "2024-03-09");
    Engine::Preferences::SetInt(kIndexKey, 5);
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(signs.weekSignState().signAbleIndex(), 6);
    EXPECT_EQ(signs.weekSignState().lastSignDayIndexKey(), kIndexKey);
    EXPECT_EQ(signs.weekSignState().lastSignDayKey(), kDayKey);
    // The lambda refers to the local changes, so it has to leave the bus before the test returns.
    EventSystem::S().UnRegister(EngineEventID::OnSignStateChange, counter);
}

}  // namespace
}  // namespace Halvern
