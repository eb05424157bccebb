/*
 * Checks the rules by which a running record changes: levels and stars, sign-in days, timed waits,
 * hero costs, rewards and the rank team. SetUp starts a new player and clears the records, so the
 * tests begin from the defaults with an empty log and event list. Each test then calls GameData,
 * moves the fixture's clock where time matters, and compares fields, return values, events, log
 * lines and shown messages. Several methods named as getters also change the record: reading a
 * wait can start it, end it or refill a count, and reading the sign-in turn can begin a new one.
 * The order of calls inside a test is therefore part of what it checks.
 */
#include "game/save/GameData.h"

#include "engine/base/Log.h"
#include "framework/core/RandomHelper.h"
#include "game/tables/TDLevelConfigTable.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

class GameDataProgressTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Start();
        ClearRecords();
    }
    // Builds a level table from its three header lines, names of the sheet, types and columns,
    // plus the given rows; empty rows give a table with headers only. A failed ASSERT returns from
    // this helper, not from the calling test, though the test is still marked as failed.
    static void ParseLevels(std::string_view rows) {
        const std::string text = "Levels\t\nint\tint\nID\tChapter\n" + std::string(rows);
        const Halvern::TableBytes bytes(text.begin(), text.end());
        ASSERT_TRUE(TDLevelConfigTable::Parse(&bytes));
    }
};

TEST_F(GameDataProgressTest, LevelsRiseToTheLastLevelAndStarsOnlyImprove) {
    // Level 1 plus 40 would be 41, but the rise is cut at 35.
    Data().AddLevel(40);
    EXPECT_EQ(Data().currentLevel, 35);
    ClearRecords();
    Data().AddLevel(1);
    EXPECT_EQ(Data().currentLevel, 35) << "at the top";
    EXPECT_EQ(EventsOf(EventID::OnGameLevelUp).size(), 1u) << "both events still go";
    EXPECT_EQ(EventsOf(EventID::OnTaskTrigger), std::vector<std::string>{"CheckPassMaxLv,1"});

    ClearRecords();
    Data().SetLevelStar(7, 1);
    Data().SetLevelStar(7, 3);
    EXPECT_EQ(Data().currentStarCount, 3);
    // The task event carries the gain, not the new total: 1 star, then 3 - 1 = 2 more. Together
    // they make the 3 in currentStarCount, so improving a level does not count its earlier stars
    // twice.
    EXPECT_EQ(EventsOf(EventID::OnTaskTrigger), (std::vector<std::string>{"CheckGetStar,1", "CheckGetStar,2"}));
    ClearRecords();
    // Cleared so that the dirty flag seen below can only come from the call that lowers nothing.
    Data().ResetDataDirty();
    Data().SetLevelStar(7, 2);
    EXPECT_EQ(Data().GetLevelStar(7), 3);
    EXPECT_EQ(Data().currentStarCount, 3);
    EXPECT_TRUE(EventsOf(EventID::OnTaskTrigger).empty());
    EXPECT_TRUE(Data().GetIsDataDirty()) << "only the dirty flag changes";
    Data().SetLevelStar(8, 7);
    EXPECT_EQ(Data().GetLevelStar(8), 3) << "stars are 0 to 3";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "7 stars for level 8"));
    EXPECT_EQ(Data().GetLevelStar(9), 0);

    EXPECT_EQ(Data().GetLevelRewardCount(7), 0);
    EXPECT_TRUE(Data().GetLevelRewardByStar(7, 2));
    EXPECT_FALSE(Data().GetLevelRewardByStar(7, 2)) << "once per level and star";
    EXPECT_FALSE(Data().GetLevelRewardByStar(7, 4));
    // One claim succeeded, for star 2, and the count went from 0 to 2. It is not the number of
    // successful claims, and the refused star 4 left no mark.
    EXPECT_EQ(Data().GetLevelRewardCount(7), 2);
    // A level's money box can be taken twice; the third try is refused.
    EXPECT_TRUE(Data().GetLevelMoneyBox(12));
    EXPECT_TRUE(Data().GetLevelMoneyBox(12));
    EXPECT_FALSE(Data().GetLevelMoneyBox(12));
    EXPECT_TRUE(Data().GetStarBoxReward());
    EXPECT_EQ(Data().currentStarBoxID, 2);
}

TEST_F(GameDataProgressTest, AChapterMissingFromTheTableRestartsProgressAtMostOnce) {
    // restarts is the expected reStartIndex, which starts at 0 in each case. A null error means
    // that no error may be logged.
    struct Case {
        const char* name;
        const char* rows;
        int level;
        int chapter;
        int levelAfter;
        int restarts;
        const char* error;
    };
    const Case cases[] = {
        {"the level's chapter", "1\t1\n12\t2\n", 12, 2, 12, 0, nullptr},
        {"no row for the level: level 1 once", "1\t1\n12\t2\n", 20, 1, 1, 1, "no chapter; progress restarts at level 1"},
        {"a chapter of 0 counts as none", "1\t1\n12\t0\n", 12, 1, 1, 1, "no chapter; progress restarts at level 1"},
        {"no chapter for level 1 either", "1\t0\n12\t0\n", 12, 0, 12, 0, "gives level 1 no chapter"},
        {"an empty table", "", 12, 0, 12, 0, "gives level 1 no chapter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParseLevels(c.rows);
        // The cases share one record, so level, restart count and level records are set back each
        // time. The 3 stars on level 1 are a marker that shows whether a restart wiped the
        // records.
        Data().currentLevel = c.level;
        Data().reStartIndex = 0;
        Data().lstLevelData.clear();
        Data().SetLevelStar(1, 3);
        ClearRecords();
        // Level 20 has no row, but level 1 has chapter 1, so the level becomes 1 and the answer is
        // 1. Where level 1 has no chapter either, a restart would not help: the answer is 0, and
        // level 12 and its records stay.
        EXPECT_EQ(Data().GetCurrentChapter(), c.chapter);
        EXPECT_EQ(Data().currentLevel, c.levelAfter);
        EXPECT_EQ(Data().reStartIndex, c.restarts);
        EXPECT_EQ(Data().GetLevelStar(1), c.restarts > 0 ? 0 : 3) << "level records go only with a restart";
        ExpectOnlyError(c.error);
    }
}

TEST_F(GameDataProgressTest, TheSignInCalendarCountsDaysFromTheTurnsFirstDay) {
    ASSERT_EQ(Data().firstSignDay, "2024-03-10");
    // The result is the day's index from 0, so day 1 gives 0 and day 3 gives 2, while -1 means
    // nothing was granted. A caller must not take 0 for a refusal.
    EXPECT_EQ(Data().GetSignInReward(), 0) << "day 1";
    EXPECT_EQ(Data().GetSignInReward(), -1) << "once a day";
    EXPECT_TRUE(Data().IsTodaySignIn(1));

    MoveDays(2);  // day 3, day 2 skipped
    // The clock alone does not open a new day in the record; this reset makes today claimable
    // again.
    Data().ResetDailyParams();
    EXPECT_TRUE(Data().GetNotSignInInfo(2));
    EXPECT_FALSE(Data().GetNotSignInInfo(3)) << "today is not missed yet";
    EXPECT_EQ(Data().GetSignInReward(), 2);
    EXPECT_EQ(Data().GetNotSignInReward(), 1) << "makes up day 2";
    // Day 2 was the only day missed, so there is nothing left to make up.
    EXPECT_EQ(Data().GetNotSignInReward(), -1);
    EXPECT_TRUE(Data().GetSignInInfo(2));
    EXPECT_EQ(Data().signInTimes, 3);
    // Days are kept in the order they were claimed, with the made-up day last, so the list must
    // not be taken as sorted.
    EXPECT_EQ(Data().lstSignDay, (std::vector<int>{1, 3, 2}));

    // A completed turn: the first unsigned day after it starts turn 2 with day 1 today.
    Data().signInDay = 28;
    MoveDays(1);
    Data().ResetDailyParams();
    // This read does the change: with signInDay at 28 and today unsigned, it moves to turn 2, sets
    // today as the first day and empties the day list.
    EXPECT_EQ(Data().GetRealSignInTurn(), 2);
    EXPECT_EQ(Data().firstSignDay, "2024-03-13");
    EXPECT_TRUE(Data().lstSignDay.empty());
    EXPECT_EQ(Data().GetSignInReward(), 0);
    EXPECT_EQ(Data().GetRealSignInTurn(), 2) << "signed today: the turn stays";

    // signInTimes runs on its own 28-count cycle with its own turn number. Today was signed just
    // above, so isSignIn is cleared by hand; a signed day would hold the turn back as it did
    // before.
    Data().signInTimes = 28;
    Data().isSignIn = false;
    EXPECT_EQ(Data().GetRealSignInTimesTurn(), 2);
    EXPECT_EQ(Data().signInTimes, 0);
}

TEST_F(GameDataProgressTest, TurntableSpinsComeBackWhenTheirWaitEnds) {
    // The result has three meanings: -1 for no wait, 0 for a wait that has just ended, and
    // otherwise the seconds left.
    EXPECT_EQ(Data().GetNextTurnTime(), -1) << "spins left, no wait";
    EXPECT_TRUE(Data().turntableRecoverTime.empty());
    EXPECT_TRUE(Data().GetTurntable());
    EXPECT_TRUE(Data().GetTurntable());
    EXPECT_FALSE(Data().GetTurntable()) << "no free spin left";
    EXPECT_EQ(Data().turntableTimes, 2);

    // Using the last spin did not start the wait; this read does, because the count is 0 and no
    // end time is stored. It saves 10:00 plus 3600 seconds, which is 11:00:00.
    EXPECT_EQ(Data().GetNextTurnTime(), 3600) << "the wait starts";
    EXPECT_EQ(Data().turntableRecoverTime, "2024-03-10 11:00:00");
    MoveClock(3599.0);
    EXPECT_EQ(Data().GetNextTurnTime(), 1);
    EXPECT_EQ(Data().turntableCount, 0);
    MoveClock(1.0);
    // The end counts as reached at the exact second. This read refills both spins and clears the
    // stored time.
    EXPECT_EQ(Data().GetNextTurnTime(), 0);
    EXPECT_EQ(Data().turntableCount, 2);
    EXPECT_TRUE(Data().turntableRecoverTime.empty());

    EXPECT_TRUE(Data().GetTurntableTimesReward(2));
    EXPECT_FALSE(Data().GetTurntableTimesReward(2));
    // A fresh record has three milestone flags, so with counting from 0 the last one is 2, and 3
    // is refused with a warning.
    EXPECT_FALSE(Data().GetTurntableTimesReward(3));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no turntable milestone 3"));
    Data().SetTurntableMaxTimes(0);
    EXPECT_EQ(Data().turntableMaxTimes, 12);
}

// Waits are kept as one locale-free text; text that is no moment counts as no wait running.
TEST_F(GameDataProgressTest, AWaitWhoseTextDoesNotReadIsNoWaitRunning) {
    // Member pointers let one loop run the three waits: wait names the stored text and read the
    // method that interprets it.
    struct Case {
        const char* name;
        std::string GameData::*wait;
        int (GameData::*read)();
        int expected;
    };
    const Case cases[] = {
        {"turntable", &GameData::turntableRecoverTime, &GameData::GetNextTurnTime, -1},
        {"ad summon", &GameData::stoneAdRecoverTime, &GameData::GetStoneAdTime, -1},
        {"free summon", &GameData::stoneFreeRecoverTime, &GameData::GetStoneFreeTime, -1},
    };
    for (const Case& c : cases) {
        // The first text has another date layout, the second is no date, and the third has the
        // right shape but month 13, day 40 and hour 99. The ranges must be checked as well as the
        // layout.
        for (const char* text : {"10/03/2024 11:00", "morgen", "2024-13-40 99:00:00"}) {
            SCOPED_TRACE(std::string(c.name) + " " + text);
            Data().*c.wait = text;
            // Taken before the read, because reading a free-summon wait that has ended raises this
            // count.
            const int count = Data().stoneFreeCount;
            // The answer must be -1 and not 0, since 0 would report a finished wait.
            EXPECT_EQ((Data().*c.read)(), c.expected);
            EXPECT_TRUE((Data().*c.wait).empty()) << "the bad text is cleared";
            EXPECT_EQ(Data().stoneFreeCount, count) << "a bad wait grants nothing";
        }
    }
}

TEST_F(GameDataProgressTest, SummonWaitsEndOnTheClock) {
    EXPECT_EQ(Data().GetStoneAdTime(), -1);
    Data().GetStoneByAd();
    EXPECT_EQ(Data().GetStoneAdTime(), 600);
    MoveClock(600.0);
    EXPECT_EQ(Data().GetStoneAdTime(), 0);
    EXPECT_TRUE(Data().stoneAdRecoverTime.empty());

    Data().UseStoneFreeCount();
    EXPECT_EQ(Data().stoneFreeCount, 0);
    EXPECT_EQ(Data().GetStoneFreeTime(), 86400);
    MoveDays(1);
    // The 0 is reported once, together with the refill. The next read finds a summon available and
    // no wait, and gives -1.
    EXPECT_EQ(Data().GetStoneFreeTime(), 0);
    EXPECT_EQ(Data().stoneFreeCount, 1) << "Stone_Free_Count 1.9 taken whole";
    EXPECT_EQ(Data().GetStoneFreeTime(), -1);

    Data().AddStoneCopunt(true);
    Data().AddStoneCopunt(true);
    Data().AddStoneCopunt(false);
    // Each call with true raises both senior counters, and the call with false raises only the
    // normal one.
    EXPECT_EQ(Data().stoneSeniorCount, 2);
    EXPECT_EQ(Data().stoneSeniorFourStarCount, 2);
    EXPECT_EQ(Data().stoneNormalCount, 1);
    Data().ResetSeniorFourCount();
    EXPECT_EQ(Data().stoneSeniorFourStarCount, 0);

    // A sure chance hits at once and starts its counter over; a chance of 0 never does.
    EXPECT_TRUE(Data().GetStoneFriend(100.f));
    EXPECT_EQ(Data().stoneFrinedCount, 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Data().GetStoneGrand(0.f));
    // Each miss is counted, so five misses in a row give 5.
    EXPECT_EQ(Data().stoneGrandCount, 5);
}

TEST_F(GameDataProgressTest, HeroChecksExplainWhatIsMissing) {
    // Hero 1: star level 1 caps at level 10; level-ups below the cap cost 10 coins a level;
    // the break-through from star 1 takes 2 water awakening items and 100 coins.
    FriendSaveData& hero = *Data().friendsDatas.GetFriendSaveData(1);
    // Level 1 costs 10 coins: 5 are too few, and exactly 10 are enough.
    Data().currencyData.coin = 5;
    EXPECT_FALSE(Data().CanFriendUpgrade(1, true));
    Data().currencyData.coin = 10;
    EXPECT_TRUE(Data().CanFriendUpgrade(1, true));
    hero.lv = 10;
    // Level 10 is the cap of star level 1, and 10 coins would not pay for it either. The message
    // list below shows the cap being reported, not the coins.
    EXPECT_FALSE(Data().CanFriendUpgrade(1, true));
    EXPECT_FALSE(Data().CanFriendBreakThrough(1, true)) << "no awakening items";
    Data().AddProp(126, 2, false);
    EXPECT_FALSE(Data().CanFriendBreakThrough(1, true)) << "too few coins";
    // Now the hero is below the cap and also 90 coins short. Only "Need full lv!" is shown, so the
    // level is checked before the coins.
    hero.lv = 9;
    EXPECT_FALSE(Data().CanFriendBreakThrough(1, true));
    EXPECT_FALSE(Data().CanFriendUpgrade(7, false)) << "hero 7 is not owned but has a record";
    EXPECT_FALSE(Data().CanFriendBreakThrough(7, false));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "hero 7 is not owned"));
    // Five refusals for hero 1 give five messages in call order, one reason each. The calls for
    // hero 7 pass false and leave only a log warning.
    EXPECT_EQ(m_Messages, (std::vector<std::string>{"Lack of coins!Enter HOMELAND to get coins!",
                                                     "Awaken to break lv limit!", "Lack of material!",
                                                     "Lack of coins!Enter HOMELAND to get coins!", "Need full lv!"}));
    ClearRecords();
    EXPECT_FALSE(Data().CanFriendBreakThrough(1, false));
    EXPECT_TRUE(m_Messages.empty()) << "silent without the flag";
}

TEST_F(GameDataProgressTest, ABreakThroughSpendsItsCostsAndRaisesTheTeamEntryToo) {
    FriendSaveData& hero = *Data().friendsDatas.GetFriendSaveData(1);
    hero.lv = 10;
    // The 150 coins would cover the price of 100, so the first attempt fails for lack of items
    // alone. A refusal must take nothing, not even the part that could be paid.
    Data().currencyData.coin = 150;
    Data().FriendBreakThrough(1, true);
    EXPECT_EQ(Data().friendsDatas.GetFriendSaveData(1)->starLv, 1) << "refused: nothing to pay with";
    EXPECT_EQ(Data().currencyData.coin, 150);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "cannot break through now"));

    Data().AddProp(126, 3, false);
    ClearRecords();
    Data().FriendBreakThrough(1, true);
    // Looked up again after the break-through instead of relying on the earlier reference.
    const FriendSaveData& raised = *Data().friendsDatas.GetFriendSaveData(1);
    EXPECT_EQ(raised.starLv, 2);
    // A team member exists twice, as a record in saveDatas and as an entry in fightList. A change
    // to one has to reach the other, or the team would keep the old stars or level.
    EXPECT_EQ(Data().friendsDatas.fightList[0].starLv, 2) << "the battle reads the team entry";
    // 150 - 100 leaves 50 coins, and 3 - 2 leaves one awakening item.
    EXPECT_EQ(Data().currencyData.coin, 50);
    EXPECT_EQ(Data().propSaveDatas.GetNum(126), 1);
    EXPECT_EQ(raised.GetMaxLvOfCurStarLv(), 20);
    EXPECT_EQ(m_Messages, std::vector<std::string>{"Awaken success!"}) << "spends show no gain message";
    // Level 11 is possible only because the cap rose from 10 to 20 with star 2.
    Data().friendsDatas.AddFriendLv(1);
    EXPECT_EQ(Data().friendsDatas.fightList[0].lv, 11);
}

TEST_F(GameDataProgressTest, RedDotsCountTasksAndAchievementsWithARewardWaiting) {
    EXPECT_FALSE(Data().CanGetReward());
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 0);
    Data().taskDatas.lstTasks[0].AddCurrent(5);  // goal 5
    EXPECT_EQ(EventsOf(EventID::OnTaskRedPoint), std::vector<std::string>{"True"});
    EXPECT_TRUE(Data().CanGetReward());
    Data().achieveDatas.saveDatas[2].AddCurrent(10);
    // With 9 this line is not ready, while the one above is ready with 10. The total of 2 is
    // therefore one task and one achievement.
    Data().achieveDatas.saveDatas[3].AddCurrent(9);
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 2);
    EXPECT_TRUE(Data().taskDatas.lstTasks[0].GetReward());
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 1);
    // The claim moves the line to its next level (goal 40), not ready yet with 10.
    ASSERT_TRUE(Data().achieveDatas.saveDatas[2].GetReward());
    EXPECT_EQ(Data().achieveDatas.saveDatas[2].lv, 2);
    // Progress carries over: the claim takes nothing from the 10, which now counts towards 40.
    // With the task claimed too, no reward is waiting.
    EXPECT_EQ(Data().achieveDatas.saveDatas[2].current, 10);
    EXPECT_FALSE(Data().CanGetReward());
}

TEST_F(GameDataProgressTest, SettingsAndThePlayTimeKeepTheirLatestValues) {
    Data().SetLastPlayTime("1710064800000");
    // An earlier moment than the one before, so it is ignored.
    Data().SetLastPlayTime("1710000000000");
    EXPECT_EQ(Data().lastPlayTimeString, "1710064800000") << "only a later time";
    Data().ResetDataDirty();
    // Text that is no number also leaves the stored time alone.
    Data().SetLastPlayTime("soon");
    EXPECT_EQ(Data().lastPlayTimeString, "1710064800000");
    EXPECT_TRUE(Data().GetIsDataDirty()) << "the play clock's minute always marks the record";
    Data().SetVibrateState(false);
    EXPECT_FALSE(Data().vibrateFlag);
}

TEST_F(GameDataProgressTest, TheRankTeamTakesOnlyTheFiveElementSlots) {
    PvpSaveData& pvp = Data().pvpSaveData;
    // The second argument is an index from 0, so 4 is the last of the five slots.
    pvp.SetFightFriend(7, 4);
    EXPECT_EQ(pvp.fightList, (std::vector<int>{-1, -1, -1, -1, 7}));
    for (int slot : {5, -1, 100}) {
        SCOPED_TRACE(slot);
        // The log is emptied for each slot, so an error from the slot before cannot satisfy this
        // check.
        ClearRecords();
        pvp.SetFightFriend(3, slot);
        EXPECT_TRUE(Log().Contains(LogKind::kError, "is outside 0 to 4; refused"));
        EXPECT_EQ(pvp.fightList, (std::vector<int>{-1, -1, -1, -1, 7}));
    }
    EXPECT_FALSE(pvp.SetOriginFightList(Data().friendsDatas)) << "the hero team has one member";
    // Heroes 2 to 5 each fill an element slot that is still free, which brings the team to the
    // five members the copy needs.
    for (int hero = 2; hero <= 5; ++hero) Data().friendsDatas.AddNewFriend(hero);
    EXPECT_TRUE(pvp.SetOriginFightList(Data().friendsDatas));
    EXPECT_EQ(pvp.fightList, (std::vector<int>{1, 2, 3, 4, 5}));
    pvp.SetScore(-500);
    // A score below zero is shown as 0.
    EXPECT_EQ(pvp.GetShowScore(), 0);
    pvp.SetScore(250);
    EXPECT_EQ(pvp.GetShowScore(), 250);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
