/*
 * Checks what a start makes of the save on disk: no file, a sound one, one that lacks fields, a
 * damaged one and one whose writer was killed. Start and Restart load the record and run its
 * set-up steps, Data() gives the record in use, and Save writes it to Path(). Tests that plant
 * their own file call Kill first and then write, so the next Start is what reads it. ClearRecords
 * empties the log and event list before a load whose own messages are to be checked. The fixture's
 * clock stands at 2024-03-10, and a save carrying that day as lastDailyResetDay is not reset
 * again.
 */
#include "game/save/GameData.h"

#include "engine/base/Log.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
namespace fs = std::filesystem;

class GameDataLoadTest : public SaveFixture {};

TEST_F(GameDataLoadTest, ANewPlayerStartsWithTheDefaultsAndHeroOneInTheTeam) {
    Start();
    const GameData& data = Data();
    EXPECT_EQ(data.currentLevel, 1);
    EXPECT_EQ(data.currentStarBoxID, 1);
    EXPECT_EQ(data.signInTurn, 1);
    EXPECT_EQ(data.signInTimesTurn, 1);
    EXPECT_EQ(data.turntableMaxTimes, 12);
    EXPECT_EQ(data.turntableCount, 2);
    EXPECT_EQ(data.lstTurntableReward, std::vector<bool>(3, false));
    EXPECT_EQ(data.stoneFreeCount, 1);
    EXPECT_EQ(data.staminaData.stamina, 10);
    EXPECT_EQ(data.staminaData.staminaSupplyCount, 0);
    EXPECT_EQ(data.playerData.lv, 1);
    EXPECT_TRUE(data.vibrateFlag);
    EXPECT_EQ(data.lastPlayTimeString, "0");
    EXPECT_EQ(data.firstSignDay, "2024-03-10");
    EXPECT_EQ(data.lastDailyResetDay, "2024-03-10") << "the first start is a new day";
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "InitWithEmptyData"));

    // Every hero of the table has its record; hero 1 is owned and in the team.
    ASSERT_EQ(data.friendsDatas.saveDatas.size(), 40u);
    EXPECT_EQ(data.friendsDatas.GetFriendLv(1), 1);
    // A record does not mean ownership: 40 records exist but only hero 1 counts as unlocked. The
    // failing-step test below writes an unowned hero as level 0.
    EXPECT_EQ(data.friendsDatas.GetUnlockFriendsNum(), 1);
    ASSERT_EQ(data.friendsDatas.fightList.size(), 1u);
    EXPECT_EQ(data.friendsDatas.fightList[0].id, 1);
    EXPECT_TRUE(data.friendsDatas.fightList[0].isFight);
    EXPECT_EQ(EventsOf(EventID::OnFriendJoinTeam), std::vector<std::string>{"1"});
    EXPECT_EQ(EventsOf(EventID::OnRefreshFriends), std::vector<std::string>{"Water"});

    // The capacities of the data-define table, a locked homeland, today's tasks and entries.
    EXPECT_EQ(data.currencyData.maxCoin, 5000);
    EXPECT_EQ(data.materialData.maxOreNum, 1000);
    EXPECT_EQ(data.materialData.ticketNum, 5) << "tickets refilled by the first daily reset";
    EXPECT_EQ(data.homelandDatas.saveDatas.size(), 7u);
    EXPECT_EQ(data.homelandDatas.maxBuildCount, 1);
    for (const HomelandData& building : data.homelandDatas.saveDatas) EXPECT_EQ(building.state, HomelandData::kStateLocked);
    EXPECT_EQ(data.taskDatas.lstTasks.size(), 8u) << "the open tasks of level 1";
    ASSERT_EQ(data.dungeonDatas.saveDatas.size(), 4u);
    EXPECT_EQ(data.dungeonDatas.saveDatas[0].dailyNum, 3);
    EXPECT_EQ(data.achieveDatas.saveDatas.size(), 14u) << "the closed line is left out of a fresh list";
    EXPECT_EQ(data.achieveStageDatas.stageDatas.size(), 5u) << "the stage record is made too";
    EXPECT_EQ(data.pvpSaveData.fightList, std::vector<int>(5, -1));
    // A fresh record is already dirty although no file exists, so the grants and fills of the
    // first load are waiting to be saved.
    EXPECT_TRUE(data.GetIsDataDirty());
    EXPECT_FALSE(fs::exists(Path())) << "nothing is written before the first save";
}

TEST_F(GameDataLoadTest, EveryLoadGrantsHeroOneOnceAndFillsOnlyAnEmptyElementSlot) {
    Start();
    // Hero 6 is Water too: owning it does not put it beside hero 1. Hero 2 (Wood) joins.
    Data().friendsDatas.AddNewFriend(6);
    Data().friendsDatas.AddNewFriend(2);
    ASSERT_EQ(Data().friendsDatas.fightList.size(), 2u);
    EXPECT_EQ(Data().friendsDatas.fightList[1].id, 2);
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(6), 1);
    ASSERT_TRUE(Save());
    // The joins of heroes 1 and 2 are dropped here, so the event checks after the restart see only
    // what loading sent.
    ClearRecords();

    Restart();
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(1), 1);
    EXPECT_EQ(Data().friendsDatas.fightList.size(), 2u);
    EXPECT_TRUE(EventsOf(EventID::OnFriendJoinTeam).empty()) << "an owned hero in the team changes nothing";
    EXPECT_TRUE(EventsOf(EventID::OnFriendLvUp).empty());

    // A save whose team lost its Water member: the next load puts hero 1 back in.
    Data().friendsDatas.SetNotFight(1);
    ASSERT_TRUE(Save());
    ClearRecords();
    Restart();
    ASSERT_EQ(Data().friendsDatas.fightList.size(), 2u);
    // The save held the team as hero 2 alone. The load appends hero 1 to the end and does not
    // restore the old order, so hero 2 stays at index 0 and hero 1 lands at index 1.
    EXPECT_EQ(Data().friendsDatas.fightList[1].id, 1);
    EXPECT_EQ(EventsOf(EventID::OnFriendJoinTeam), std::vector<std::string>{"1"});
}

TEST_F(GameDataLoadTest, LoadingFillsWhatAnOlderOrShorterFileLacks) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<bool> turntableRewards;
    };
    const Case cases[] = {
        {"two milestone flags become three false ones", R"({"lstTurntableReward":[true,true]})", {false, false, false}},
        {"four flags stay", R"({"lstTurntableReward":[true,false,true,true]})", {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kill runs before each write so that the planted text is what the following Start loads.
        // The first round calls it before this test has started anything.
        Kill();
        // The same day as the file's last reset, so the daily reset leaves the flags alone.
        WriteSaveText(R"({"lastDailyResetDay":"2024-03-10",)" + c.json.substr(1));
        Start();
        EXPECT_EQ(Data().lstTurntableReward, c.turntableRewards);
        EXPECT_TRUE(Data().vibrateFlag) << "a file without the field loads with vibration on";
        EXPECT_EQ(Data().staminaData.stamina, 10);
        EXPECT_EQ(Data().friendsDatas.GetFriendLv(1), 1);
        EXPECT_EQ(Data().homelandDatas.saveDatas.size(), 7u);
        EXPECT_EQ(Data().achieveStageDatas.stageDatas.size(), 5u);
    }
    Kill();
    // Both values are in the file, but only the team is replaced by five times -1. The rank of 9
    // survives, so the fresh start of the team must not reset the whole rank record.
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","pvpSaveData":{"fightList":[3,4,5,6,7],"rank":9}})");
    Start();
    EXPECT_EQ(Data().pvpSaveData.fightList, std::vector<int>(5, -1)) << "the rank team starts afresh on every load";
    EXPECT_EQ(Data().pvpSaveData.rank, 9);
}

TEST_F(GameDataLoadTest, AFullRecordRoundTripsThroughItsEncryptedFile) {
    Start();
    ASSERT_TRUE(Save());
    Restart();  // a loaded record also takes the closed achievement line
    GameData& data = Data();
    data.AddLevel(20);
    // Stars cycle through 2, 3 and 1 from level 1 on. Level 20 gets 1 + 20 % 3 = 3, the value
    // checked after the reload.
    for (int level = 1; level <= 20; ++level) data.SetLevelStar(level, 1 + level % 3);
    data.GetLevelMoneyBox(4);
    data.GetLevelRewardByStar(5, 2);
    data.GetStarBoxReward();
    data.GetSignInReward();
    data.GetTurntable();
    data.GetTurntableTimesReward(1);
    data.GetStoneByAd();
    data.UseStoneFreeCount();
    data.AddStoneCopunt(true);
    // This is 10:00 UTC on 2024-03-10 in milliseconds. The stamina recover time below is the same
    // moment in seconds, so the two texts differ by three zeros.
    data.SetLastPlayTime("1710064800000");
    data.SetVibrateState(false);
    // Eleven heroes are added to hero 1, yet the team ends at five, because a hero joins only when
    // its element has no member yet.
    for (int hero = 2; hero <= 12; ++hero) data.friendsDatas.AddNewFriend(hero);
    data.friendsDatas.AddFriendLv(3);
    data.AddProp(103, 12345, false);
    data.AddProp(104, 321, false);
    data.AddProp(108, 250, false);
    data.AddProp(124, 7, false);
    data.AddProp(101, 450, false);
    data.UseProp(102, 4, false);
    data.staminaData.SetLastRecoverTime("1710064800");
    data.taskDatas.lstTasks[0].AddCurrent(3);
    data.achieveDatas.saveDatas[0].AddCurrent(25);
    data.dungeonDatas.saveDatas[1].UseDailyNum();
    data.homelandDatas.saveDatas[0].level = 3;
    // The level was written straight into its field, so UpdateInfo is called before the snapshot
    // to bring the values that depend on it into line. The reload must arrive at the same text.
    data.homelandDatas.saveDatas[0].UpdateInfo(data.currencyData, data.materialData);
    data.homelandDatas.saveDatas[0].upgradeOverSaveTime = "2024-03-10 11:00:00";
    data.MarkPurchaseGranted("order-1");
    // Taken before the save and compared twice: with the decoded file, then with the record after
    // a restart. A field that saving or loading changes shows up as a difference in this text.
    const std::string before = Json();
    ASSERT_TRUE(Save());
    EXPECT_FALSE(Data().GetIsDataDirty());

    std::string fileText = ReadBytes(Path());
    EXPECT_EQ(fileText.find("currentLevel"), std::string::npos) << "the file is encrypted";
    std::string error;
    // Decoding works in place: fileText holds the encrypted bytes before this call and plain JSON
    // after it. That is why the search for a readable field name has to come first.
    ASSERT_TRUE(Halvern::SerializeHelper::DecodeFileText(fileText, true, error)) << error;
    EXPECT_EQ(fileText, before);
    // These keys belong to the file format, odd spellings included. Renaming one in the code would
    // fail here, and a save written under the old name would no longer match it.
    for (const char* key : {"\"friendsDatas\":{\"saveDatas\":[", "\"fightList\":[", "\"achieveStageDatas\":{\"stageDatas\":[",
                            "\"homelandDatas\":{\"saveDatas\":[", "\"produceStroge\"", "\"canUpgrand\"",
                            "\"taskDatas\":{\"lstTasks\":[", "\"isFinishAll\"", "\"lastDailyResetDay\":\"2024-03-10\""}) {
        EXPECT_NE(fileText.find(key), std::string::npos) << key;
    }

    Restart();
    EXPECT_EQ(Json(), before) << "the same record after the load's set-up on the same day";
    EXPECT_EQ(Data().currentLevel, 21);
    EXPECT_EQ(Data().GetLevelStar(20), 3);
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(3), 2);
    EXPECT_EQ(Data().friendsDatas.fightList.size(), 5u);
    EXPECT_EQ(Data().playerData.lv, 2);
    EXPECT_EQ(Data().playerData.exp, 250);
}

TEST_F(GameDataLoadTest, AnUnreadableFileIsKeptAsideBeforeAFreshRecordStarts) {
    Start();
    Data().AddLevel(6);
    // One save only, so there is no earlier version to fall back on. The next test saves twice and
    // gets its first version back from the backup.
    ASSERT_TRUE(Save());
    Kill();
    const std::string damaged = "not a save at all";
    WriteBytes(Path(), damaged);
    ClearRecords();

    Start();
    EXPECT_EQ(Data().currentLevel, 1) << "a new player: the file and its backup are unusable";
    EXPECT_TRUE(Log().Contains(LogKind::kError, "moved aside"));
    const std::string name = fs::path(Path()).filename().string();
    // The kept file is found by its prefix because the rest of its name is not fixed here. Exactly
    // one match also shows that a single start makes a single copy.
    const std::vector<std::string> kept = FilesStartingWith(name + ".corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), damaged) << "the player's bytes are kept";
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadBytes(kept[0]), damaged) << "and never written over";
}

TEST_F(GameDataLoadTest, AGoodBackupIsLoadedWhenTheFileIsCut) {
    Start();
    Data().AddLevel(4);
    ASSERT_TRUE(Save());
    // Levels go 1 to 5 for the first save and 5 to 9 for the second. The file then holds 9 and the
    // backup 5, so reading 5 later proves which of them was loaded.
    Data().AddLevel(4);
    ASSERT_TRUE(Save());  // the backup holds level 5
    Kill();
    const std::string whole = ReadBytes(Path());
    // Half of the bytes remain, so the start of the file is still genuine and only its end is
    // missing. A check of the beginning alone would not notice.
    WriteBytes(Path(), whole.substr(0, whole.size() / 2));
    Start();
    EXPECT_EQ(Data().currentLevel, 5);
    EXPECT_TRUE(Data().GetIsDataDirty()) << "written again at the next save";
}

// A listener of the hero grant fails on the first load: the step is logged, the rest of
// the set-up still runs and the player's record is the one in use, its file untouched.
TEST_F(GameDataLoadTest, AFailingLoadStepIsLoggedAndTheLoadedRecordIsKept) {
    struct Thrower {
        void OnJoin(int, const Halvern::EventParam&) { throw std::runtime_error("a panel failed to refresh"); }
    } thrower;
    Kill();
    // Hero 1 is stored at level 0 with an empty team, so the load has to grant it and add it to
    // the team. That sends OnFriendJoinTeam, the event the listener throws from.
    WriteSaveText(R"({"currentLevel":9,"friendsDatas":{"saveDatas":[{"id":1,"lv":0}],"fightList":[]}})");
    const std::string written = ReadBytes(Path());
    // Registered before Start because the event is sent while loading.
    Halvern::EventSystem::S().Register(EventID::OnFriendJoinTeam, Halvern::OnEvent(&thrower, &Thrower::OnJoin));
    Start();
    // The listener is a local object and must be taken out before it goes out of scope, or a later
    // join event would call into a dead object.
    Halvern::EventSystem::S().UnRegister(EventID::OnFriendJoinTeam, Halvern::OnEvent(&thrower, &Thrower::OnJoin));

    EXPECT_EQ(Data().currentLevel, 9) << "the loaded record";
    EXPECT_TRUE(Log().Contains(LogKind::kException, "a panel failed to refresh"));
    EXPECT_FALSE(Log().Contains(LogKind::kWarning, "InitWithEmptyData"));
    EXPECT_TRUE(FilesStartingWith(fs::path(Path()).filename().string() + ".corrupt-").empty());
    // The failed step must not lead to a write: the bytes on disk are still those planted above.
    EXPECT_EQ(ReadBytes(Path()), written);
    EXPECT_EQ(Data().friendsDatas.saveDatas.size(), 40u) << "the steps before it ran";
    EXPECT_EQ(Data().taskDatas.lstTasks.size(), 11u) << "the steps after it ran (the open tasks of level 9)";
    // The grant itself took effect although its listener threw, so the hero's level is set before
    // the event goes out.
    EXPECT_EQ(Data().friendsDatas.GetFriendLv(1), 1);
}

// A child process saves new versions of the record one after another and is killed at a
// random moment of its writes; each time the next run reads a whole record, the newest
// finished one or the one being written.
TEST_F(GameDataLoadTest, AKillInTheMiddleOfASaveLeavesAWholeRecord) {
    Start();
    // With all 40 heroes owned, each round can also check a part of the record that the child
    // never changes.
    for (int hero = 2; hero <= 40; ++hero) Data().friendsDatas.AddNewFriend(hero);
    ASSERT_TRUE(PlayerInfoMgr::Save(true));
    int lastVersion = 0;
    // The fixed seed repeats the chosen counts and delays for a given C library. The exact point
    // of the kill still depends on how the processes are scheduled.
    std::srand(20240310);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // The child starts with a copy of the parent's loaded record. It leaves only through _exit
        // or the kill, so it never runs the rest of the test or its tear-down.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The loop has no end condition. Numbering goes on from the version the parent last
            // read, so a higher coin count means a newer save.
            for (int v = lastVersion + 1;; ++v) {
                GameData& data = Data();
                // Three values in two sub-records are tied to v: version 7 writes 7, 14 and 21. A
                // file mixing two versions would break the ratios checked after the restart.
                data.currencyData.coin = v;
                data.currencyData.diamond = 2 * v;
                data.materialData.oreNum = 3 * v;
                // The fields are assigned directly, so the record has to be marked dirty by hand.
                data.SetDataDirty();
                if (!PlayerInfoMgr::Save(false)) ::_exit(2);
                // The byte is sent only after Save has returned true, so each byte the parent
                // reads stands for one finished save.
                const char done = 1;
                if (::write(pipeFds[1], &done, 1) != 1) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        const int finished = 1 + std::rand() % 3;
        // The parent has closed its own write end, so if the child exits early read returns 0 and
        // the wait below ends instead of hanging.
        int acknowledged = 0;
        char done = 0;
        while (acknowledged < finished && ::read(pipeFds[0], &done, 1) == 1) ++acknowledged;
        // A busy delay of 0 to 199999 steps spreads the kill over different points of the next
        // save. The volatile sink keeps the loop from being optimised away.
        const unsigned spin = static_cast<unsigned>(std::rand()) % 200000;
        volatile unsigned sink = 0;
        for (unsigned i = 0; i < spin; ++i) sink = sink + i;
        ::kill(child, SIGKILL);
        // Waiting for the child also makes sure it is gone before Restart reads the file, so no
        // write can overlap the load.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        // True only when a signal ended the child. Its own exits, 2 for a failed save and 1 for a
        // failed pipe write, stop the test here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed on its own: " << status;

        ClearRecords();
        Restart();
        EXPECT_EQ(Log().Count(LogKind::kError), 0) << "the file read as it is";
        const int version = Data().currencyData.coin;
        EXPECT_EQ(Data().currencyData.diamond, 2 * version) << "a whole record";
        EXPECT_EQ(Data().materialData.oreNum, 3 * version);
        // With lastVersion 10 and two bytes read, at least version 12 must be there. It may be
        // higher, since the child goes on saving during the delay.
        EXPECT_GE(version, lastVersion + acknowledged) << "every finished save is kept";
        EXPECT_EQ(Data().friendsDatas.GetUnlockFriendsNum(), 40);
        lastVersion = version;
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
