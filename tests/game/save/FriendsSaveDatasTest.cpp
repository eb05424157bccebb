/*
 * Checks that the hero records and the fight team, which holds entries of its own, agree through
 * grants, level-ups, star rises, team changes and reloads. Changes are made by hero id, then the
 * events the fixture recorded are compared in order and the team entries are compared with their
 * records. A grant puts a hero in the team only while its element has no member there. The later
 * tests edit the save's text between Kill and Start, so that the next load meets star levels below
 * 1 or heroes that differ from the table.
 */
#include "game/save/FriendsSaveDatas.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "game/save/GameData.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

// The fixture's heroes: id n has element (n - 1) % 5 (1 Water, 2 Wood, 3 Light, 4 Dark,
// 5 Fire, 6 Water, ...), star levels 1 to 5 with level caps 10, 20, 30, 40, 50.
class FriendsSaveDatasTest : public SaveFixture {
protected:
    // Fetched anew on each call, so the helpers read the newly loaded data after a Restart. A
    // reference taken before one must not be used after it.
    static FriendsSaveDatas& Heroes() { return Data().friendsDatas; }

    // The hero events in the order sent, as "Event(args)".
    [[nodiscard]] std::vector<std::string> HeroEvents() const {
        std::vector<std::string> found;
        for (const SentEvent& e : m_Events) {
            // Other events are passed over, so they may fall between these without breaking an
            // expectation. A new hero event has to be added here before a test can see it.
            if (e.id != EventID::OnFriendLvUp && e.id != EventID::OnTaskTrigger && e.id != EventID::OnFriendJoinTeam &&
                e.id != EventID::OnRefreshFriends) {
                continue;
            }
            // An event without arguments gives "OnFriendLvUp()", one with two gives
            // "OnTaskTrigger(CheckFriendsNum,1)".
            found.push_back(Engine::Value(e.id).ToString() + "(" + e.args + ")");
        }
        return found;
    }
    // The ids keep the team's own order, which is the order of joining, so comparisons check that
    // too.
    [[nodiscard]] static std::vector<int> TeamIds() {
        std::vector<int> ids;
        for (const FriendSaveData& member : Heroes().fightList) ids.push_back(member.id);
        return ids;
    }
    // Every team entry carries its record's values and flag; every flagged record is in the team.
    static void ExpectTeamMatchesRecords() {
        for (const FriendSaveData& member : Heroes().fightList) {
            SCOPED_TRACE("team entry " + std::to_string(member.id));
            const FriendSaveData* record = Heroes().GetFriendSaveData(member.id);
            // ASSERT leaves only this helper, not the calling test, and needs a function that
            // returns void.
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(member.lv, record->lv);
            EXPECT_EQ(member.starLv, record->starLv);
            EXPECT_TRUE(member.isFight);
            EXPECT_TRUE(record->isFight);
        }
        // The loop above goes from team to records; this count covers the other direction. A
        // flagged record outside the team makes it too high, and a hero entered twice makes it too
        // low: two entries for hero 1 stand against one flag.
        int flagged = 0;
        for (const FriendSaveData& record : Heroes().saveDatas) flagged += record.isFight ? 1 : 0;
        EXPECT_EQ(flagged, static_cast<int>(Heroes().fightList.size()));
    }
    // One line of team values: (id, lv, starLv) per entry, as the battle reads them.
    [[nodiscard]] static std::vector<std::tuple<int, int, int>> TeamValues() {
        // The values are copied out, so a result taken before a Restart can still be compared
        // after it.
        std::vector<std::tuple<int, int, int>> values;
        for (const FriendSaveData& member : Heroes().fightList) values.emplace_back(member.id, member.lv, member.starLv);
        return values;
    }
    // A star rise as the break-through makes it: on the record, then copied to the team.
    static void RaiseStar(int id) {
        FriendSaveData* record = Heroes().GetFriendSaveData(id);
        ASSERT_NE(record, nullptr);
        // The rise touches the record alone, so the copy to the team has to follow it; in the
        // other order the team would keep the old star level.
        record->AddStarLv();
        Heroes().CheckStarLv(*record);
    }
};

TEST_F(FriendsSaveDatasTest, ANewSaveHasARecordPerHeroWithTheDefaults) {
    Start();
    ASSERT_EQ(Heroes().saveDatas.size(), TDFriendConfigTable::dataList().size());
    for (std::size_t i = 0; i < Heroes().saveDatas.size(); ++i) {
        const FriendSaveData& record = Heroes().saveDatas[i];
        SCOPED_TRACE(record.id);
        EXPECT_EQ(record.id, TDFriendConfigTable::dataList()[i].iD()) << "table order";
        EXPECT_EQ(record.starLv, 1);
        // Level 0 marks a hero that is not owned. Its record exists all the same and already has
        // star level 1.
        EXPECT_EQ(record.lv, record.id == 1 ? 1 : 0) << "only hero 1 is granted by the load";
        EXPECT_EQ(record.isFight, record.id == 1);
    }
    // These come from the load itself, which grants hero 1: the level goes from 0 to 1, the task
    // report counts one new hero, then the empty Water slot is filled and refreshed.
    EXPECT_EQ(HeroEvents(), (std::vector<std::string>{"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)",
                                                      "OnFriendJoinTeam(1)", "OnRefreshFriends(Water)"}));
    EXPECT_EQ(TeamIds(), std::vector<int>{1});
    EXPECT_EQ(Heroes().GetAllMaxLv(), 0);
    EXPECT_EQ(Heroes().GetMaxLv(), 1);
}

// Grants, level-ups, star rises and team changes from a new save (hero 1 owned, in the team),
// with the events they send in order, the team afterwards and one hero's values.
TEST_F(FriendsSaveDatasTest, HeroChangesSendTheirEventsInOrderAndKeepTheTeamInStep) {
    enum Op { Grant, LevelUp, StarUp, Fight, NotFight };
    struct Step {
        Op op;
        int id;
        int times = 1;
    };
    // The events are those of all steps together. The hero whose values are checked need not be
    // the last one changed: the whole-team case looks at hero 8, which was left out.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
        std::vector<int> team;
        int heroId, lv, starLv;
        const char* error = nullptr;
    };
    // Heroes 1 and 6 are both Water, 3 and 8 both Light, so the second of a pair stays out while
    // the first is in. Twelve level-ups from level 1 stop at the cap of 10 and send nine events.
    // After nine level-ups and a star rise the cap is 20, so two more reach 12 with eleven events
    // in all. Seven star rises from 1 end at 5.
    const Case cases[] = {
        {"an unowned hero of an empty element is owned and joins",
         {{Grant, 2}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(2)", "OnRefreshFriends(Wood)"},
         {1, 2}, 2, 1, 1},
        {"an unowned hero of a filled element is owned and stays out",
         {{Grant, 6}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)"},
         {1}, 6, 1, 1},
        {"granting an owned hero again sends nothing", {{Grant, 1}, {Grant, 1}}, {}, {1}, 1, 1, 1},
        {"an owned hero joins once its element's slot is empty",
         {{Grant, 6}, {NotFight, 1}, {Grant, 6}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(6)", "OnRefreshFriends(Water)"},
         {6}, 6, 1, 1},
        {"the whole team fills in granting order",
         {{Grant, 5}, {Grant, 3}, {Grant, 8}, {Grant, 4}, {Grant, 2}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(5)", "OnRefreshFriends(Fire)",
          "OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(3)", "OnRefreshFriends(Light)",
          "OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)",
          "OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(4)", "OnRefreshFriends(Dark)",
          "OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendJoinTeam(2)", "OnRefreshFriends(Wood)"},
         {1, 5, 3, 4, 2}, 8, 1, 1},
        {"levels stop at the cap of the star level",
         {{LevelUp, 1, 12}},
         std::vector<std::string>(9, "OnFriendLvUp()"),
         {1}, 1, 10, 1},
        {"a star rise raises the level cap and sends nothing",
         {{LevelUp, 1, 9}, {StarUp, 1}, {LevelUp, 1, 2}},
         std::vector<std::string>(11, "OnFriendLvUp()"),
         {1}, 1, 12, 2},
        {"star levels stop at the hero's highest", {{StarUp, 1, 7}}, {}, {1}, 1, 1, 5},
        {"a hero out of the team is levelled on its record only",
         {{Grant, 6}, {LevelUp, 6, 3}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)", "OnFriendLvUp()", "OnFriendLvUp()", "OnFriendLvUp()"},
         {1}, 6, 4, 1},
        {"the team panel's change: the new hero in, the old one out",
         {{Grant, 6}, {Fight, 6}, {NotFight, 1}},
         {"OnFriendLvUp()", "OnTaskTrigger(CheckFriendsNum,1)"},
         {6}, 6, 1, 1},
        {"placing a team member again keeps the team's length",
         {{LevelUp, 1, 2}, {Fight, 1}, {Fight, 1}},
         {"OnFriendLvUp()", "OnFriendLvUp()"},
         {1}, 1, 3, 1},
        {"a hero without a row is not granted", {{Grant, 999}}, {}, {1}, 1, 1, 1, "hero 999 has no row"},
        {"a hero without a row is not levelled", {{LevelUp, 999}}, {}, {1}, 1, 1, 1, "hero 999 has no row"},
        {"a hero without a row is not placed", {{Fight, 999}}, {}, {1}, 1, 1, 1, "hero 999 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        // The whole folder of the save goes after the previous run has ended, so each case starts
        // as a new player and inherits no heroes from the one before.
        std::filesystem::remove_all(std::filesystem::path(Path()).parent_path());
        Start();
        const std::size_t records = Heroes().saveDatas.size();
        // Drops the events of hero 1's grant during the load, so the expected lists hold only what
        // the steps send.
        ClearRecords();
        for (const Step& step : c.steps) {
            for (int i = 0; i < step.times; ++i) {
                switch (step.op) {
                    case Grant: Heroes().AddNewFriend(step.id); break;
                    case LevelUp: Heroes().AddFriendLv(step.id); break;
                    // Goes through the record and the copy to the team, because a star rise has no
                    // single call by id here.
                    case StarUp: RaiseStar(step.id); break;
                    case Fight: Heroes().SetFight(step.id); break;
                    case NotFight: Heroes().SetNotFight(step.id); break;
                }
            }
        }
        EXPECT_EQ(HeroEvents(), c.events);
        EXPECT_EQ(TeamIds(), c.team);
        ExpectTeamMatchesRecords();
        const FriendSaveData* hero = Heroes().GetFriendSaveData(c.heroId);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->lv, c.lv);
        EXPECT_EQ(hero->starLv, c.starLv);
        EXPECT_EQ(Heroes().saveDatas.size(), records) << "no record is made";
        // Asking for an unknown hero gives null, also after a grant, level-up or placing of that
        // id was refused.
        EXPECT_EQ(Heroes().GetFriendSaveData(999), nullptr);
        ExpectOnlyError(c.error);
    }
}

// After a load the team entries are copies of the records: every change made through the
// records reaches them, so the battle reads the same heroes before and after a restart.
TEST_F(FriendsSaveDatasTest, TheTeamCopiesFollowEveryChangeAcrossReloads) {
    Start();
    Heroes().AddNewFriend(2);
    Heroes().AddNewFriend(7);  // Wood, owned, out of the team
    for (int i = 0; i < 4; ++i) Heroes().AddFriendLv(1);
    ASSERT_TRUE(Save());
    // The reload comes before the changes because each team entry is then a separate object, and a
    // change to a record reaches it only by being copied.
    Restart();
    ASSERT_EQ(TeamIds(), (std::vector<int>{1, 2}));
    EXPECT_NE(&Heroes().fightList[0], Heroes().GetFriendSaveData(1)) << "a separate copy after the load";
    EXPECT_EQ(Heroes().fightList[0].lv, 5);

    // Hero 1 goes from level 5 to 6 and to star 2. Hero 2 is levelled but then leaves. Hero 7
    // joins at level 1 and is raised afterwards, so its new entry must follow to level 2 and star
    // 2.
    Heroes().AddFriendLv(1);
    RaiseStar(1);
    Heroes().AddFriendLv(2);
    Heroes().SetFight(7);  // the team panel's change of the Wood slot
    Heroes().SetNotFight(2);
    Heroes().AddFriendLv(7);
    RaiseStar(7);
    ExpectTeamMatchesRecords();
    const auto before = TeamValues();
    EXPECT_EQ(before, (std::vector<std::tuple<int, int, int>>{{1, 6, 2}, {7, 2, 2}}));
    ASSERT_TRUE(Save());

    Restart();
    EXPECT_EQ(TeamValues(), before) << "the battle builds the same heroes";
    ExpectTeamMatchesRecords();
    // Level 2 becomes 3 in the entry found by element, so the copying still works after a second
    // load. An element without a member gives null.
    Heroes().AddFriendLv(7);
    EXPECT_EQ(Heroes().GetFightFriendSaveData(Enum_FriendType::Wood)->lv, 3);
    EXPECT_EQ(Heroes().GetFightFriendSaveData(Enum_FriendType::Light), nullptr);
    EXPECT_EQ(Heroes().GetFriendSaveData(2)->isFight, false);
    ExpectOnlyError(nullptr);
}

// Saved star levels of 0 or less read as 1 when the save loads, in the records and in the
// team entries the battle reads, and the save is marked to be written again.
TEST_F(FriendsSaveDatasTest, AStoredStarLevelBelowTheFirstReadsAsTheFirst) {
    Start();
    // The text of the sound state is the reference: matching it after the repair shows that
    // nothing besides the star levels was altered.
    const std::string heroes = Halvern::SerializeHelper::ToJsonText(Heroes());
    // The flag is cleared first, so what it says afterwards is due to OnDataLoadFinish alone.
    Heroes().ResetDataDirty();
    Heroes().OnDataLoadFinish();
    EXPECT_FALSE(Heroes().GetIsDataDirty()) << "a set-up over sound records changes nothing";

    // Covers both zero and a negative level, on a hero in the team and on one outside it. The team
    // entry is damaged as well, since it stores a star level of its own.
    Heroes().GetFriendSaveData(1)->starLv = 0;
    Heroes().GetFriendSaveData(3)->starLv = -2;
    Heroes().fightList[0].starLv = 0;
    Heroes().ResetDataDirty();
    Heroes().OnDataLoadFinish();
    EXPECT_EQ(Heroes().GetFriendSaveData(1)->starLv, 1);
    EXPECT_EQ(Heroes().GetFriendSaveData(3)->starLv, 1);
    EXPECT_EQ(Heroes().fightList[0].starLv, 1);
    EXPECT_TRUE(Heroes().GetIsDataDirty());
    EXPECT_EQ(Halvern::SerializeHelper::ToJsonText(Heroes()), heroes);

    // The same from the file.
    std::string json = Json();
    // Must match the saved text character for character, field order included. Hero 1 is stored
    // both as a record and as a team entry, so the loop replaces each occurrence and not just the
    // first.
    const std::string entry = "{\"id\":1,\"lv\":1,\"isFight\":true,\"starLv\":1}";
    for (std::size_t at = json.find(entry); at != std::string::npos; at = json.find(entry, at + 1)) {
        json.replace(at, entry.size(), "{\"id\":1,\"lv\":1,\"isFight\":true,\"starLv\":0}");
    }
    Kill();
    WriteSaveText(json);
    Start();
    EXPECT_EQ(Heroes().GetFriendSaveData(1)->starLv, 1);
    EXPECT_EQ(Heroes().fightList.at(0).starLv, 1);
    EXPECT_EQ(Halvern::SerializeHelper::ToJsonText(Heroes()), heroes);
}

TEST_F(FriendsSaveDatasTest, AHeroAddedToTheTableGetsARecordAndARemovedOneKeepsIt) {
    Start();
    Heroes().AddNewFriend(2);
    std::string json = Json();
    // Hero 40 was never granted, so its record still has the defaults. Turning it into hero 77
    // sets up both situations with one edit: the table has a hero the save lacks, and the save has
    // one the table lacks.
    const std::string last = "{\"id\":40,\"lv\":0,\"isFight\":false,\"starLv\":1}";
    const std::size_t at = json.find(last);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, last.size(), "{\"id\":77,\"lv\":4,\"isFight\":false,\"starLv\":2}");
    Kill();
    WriteSaveText(json);
    Start();
    // The 40 saved records, hero 77 among them, plus the one made for hero 40.
    ASSERT_EQ(Heroes().saveDatas.size(), 41u);
    EXPECT_EQ(Heroes().saveDatas.back().id, 40) << "the table's hero is appended";
    EXPECT_EQ(Heroes().saveDatas.back().lv, 0);
    ASSERT_NE(Heroes().GetFriendSaveData(77), nullptr) << "the retired hero's record stays";
    EXPECT_EQ(Heroes().GetFriendLv(77), 4);
    // The retired hero still counts: its level 4 is the highest, and it is the third owned hero
    // beside 1 and 2.
    EXPECT_EQ(Heroes().GetMaxLv(), 4);
    EXPECT_EQ(Heroes().GetUnlockFriendsNum(), 3);
    EXPECT_TRUE(Heroes().IsUnlockOfThisType(Enum_FriendType::Wood));
    EXPECT_FALSE(Heroes().IsUnlockOfThisType(Enum_FriendType::Fire));
    // The appended record is not in the file yet, so the data has to be marked for saving.
    EXPECT_TRUE(Data().GetIsDataDirty());
}

}  // namespace
}  // namespace Fenmark::Game::Testing
