#include "game/save/GameData.h"

#include "engine/platform/Preferences.h"
#include "game/core/Define.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Fenmark::Game::Testing {
namespace {

// The daily state a day of play leaves behind, all of which the next day's reset undoes.
void PlayADay(GameData& data) {
    data.staminaData.AddSupplyCount();
    data.staminaData.AddSupplyCount();
    data.GetSignInReward();
    data.GetTurntable();
    data.GetTurntable();
    data.GetTurntableTimesReward(0);
    data.dungeonDatas.saveDatas[0].UseDailyNum();
    data.materialData.ticketNum = 1;
    data.pvpSaveData.GetRankReward();
    data.taskDatas.lstTasks[0].AddCurrent(2);
}

bool LooksReset(const GameData& data) {
    return data.staminaData.staminaSupplyCount == 0 && !data.isSignIn && data.turntableTimes == 0 &&
           data.turntableCount == 2 && data.lstTurntableReward == std::vector<bool>(3, false) &&
           data.dungeonDatas.saveDatas[0].dailyNum == 3 && data.materialData.ticketNum == 5 &&
           !data.pvpSaveData.isDaliyReward && data.taskDatas.lstTasks[0].current == 0;
}

class DailyResetTest : public SaveFixture {};

// The play clock asks every minute; the reset runs at the first ask of a new calendar day,
// never twice a day, and not for a clock moved back.
TEST_F(DailyResetTest, TheResetRunsOncePerCalendarDayOnTheWallClock) {
    Start();
    PlayADay(Data());
    Data().ResetDailyParams();
    EXPECT_FALSE(LooksReset(Data())) << "the same day";

    MoveClock(13 * 3600.0 + 59 * 60.0);  // 23:59 the same day
    Data().ResetDailyParams();
    EXPECT_FALSE(LooksReset(Data()));

    MoveClock(60.0);  // midnight
    Data().ResetDailyParams();
    EXPECT_TRUE(LooksReset(Data()));
    EXPECT_EQ(Data().lastDailyResetDay, "2024-03-11");
    EXPECT_TRUE(Data().GetIsDataDirty());

    PlayADay(Data());
    MoveClock(3600.0);
    Data().ResetDailyParams();
    EXPECT_FALSE(LooksReset(Data())) << "once a day";

    MoveDays(-2);  // the clock set back to the 9th
    Data().ResetDailyParams();
    EXPECT_FALSE(LooksReset(Data())) << "a clock moved back runs none";
    EXPECT_EQ(Data().lastDailyResetDay, "2024-03-11");

    MoveDays(3);  // the 12th
    Data().ResetDailyParams();
    EXPECT_TRUE(LooksReset(Data()));
    EXPECT_EQ(Data().lastDailyResetDay, "2024-03-12");
    EXPECT_EQ(Data().turntableMaxTimes, 12);
}

TEST_F(DailyResetTest, TheResetOfANewDayRunsAtTheLoadAndOnlyOnce) {
    Start();
    PlayADay(Data());
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_FALSE(LooksReset(Data())) << "a second load the same day";

    MoveDays(1);
    Restart();
    EXPECT_TRUE(LooksReset(Data()));
    PlayADay(Data());
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_FALSE(LooksReset(Data()));
}

// The day of the reset is part of the record: a run killed after the reset and before its
// save leaves both unsaved, so the next run resets the day again instead of skipping it.
TEST_F(DailyResetTest, AKillBetweenTheResetAndItsSaveCannotSkipTheDay) {
    Start();
    PlayADay(Data());
    ASSERT_TRUE(Save());
    MoveDays(1);
    Kill();
    Start();
    ASSERT_TRUE(LooksReset(Data()));
    Kill();  // before any save

    Start();
    EXPECT_TRUE(LooksReset(Data())) << "the file still holds yesterday, and so does its day";
    EXPECT_EQ(Data().lastDailyResetDay, "2024-03-11");
    EXPECT_FALSE(Engine::Preferences::HasKey(Define::SIGN_DAY_KEY)) << "the day lives in the record only";
}

// Players whose save predates the reset's day in the record still have it in the
// preferences: it is read while the record has none.
TEST_F(DailyResetTest, TheOldPreferenceDayIsReadForARecordWithoutOne) {
    struct Case {
        const char* name;
        const char* preference;  // nullptr: none
        bool resets;
    };
    const Case cases[] = {
        {"reset today already", "2024-03-10", false},
        {"reset yesterday", "2024-03-09", true},
        {"no day at all", nullptr, true},
        {"a damaged day", "yesterday-ish", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        Engine::Preferences::DeleteKey(Define::SIGN_DAY_KEY);
        if (c.preference) Engine::Preferences::SetString(Define::SIGN_DAY_KEY, c.preference);
        WriteSaveText(R"({"isSignIn":true,"turntableTimes":4,"turntableCount":0})");
        Start();
        EXPECT_EQ(!Data().isSignIn, c.resets);
        EXPECT_EQ(Data().turntableCount, c.resets ? 2 : 0);
        EXPECT_EQ(Data().lastDailyResetDay, "2024-03-10") << "the record holds the day from now on";
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
