/*
 * Checks that achievement lines and the ranks of their main types count reports, pay out on
 * claims, send their events and come through saving and loading. Reports travel through the global
 * event system, and a line of the player's list and its twin inside a stage record listen
 * separately, so many checks look at both. Tests that need a prepared save call Kill, write or
 * remove the file and then Start; Save and Restart lead into the next run. A recorder turns the
 * sent events into texts, and is created after the set-up whose events should stay out of it.
 */
#include "game/save/AchievementDatas.h"
#include "game/save/AchievementStageDatas.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
using Engine::Value;
using Halvern::EventParam;

// The fixture's achievement lines have five levels with goals 10, 40, 90, 160 and 250
// counted from the line's start; lines 1-3 count monster kills (main type 1), 4-6 coins
// (type 2). Main type 1 climbs eight ranks (ids 1-8) with goals 200, 300, 400, 500, 600,
// 700, 100 and 200.
constexpr int kKillLine = 1;

// The achievement and stage events in the order they were sent, analytics among them.
class AchievementEventRecorder : public Halvern::IAnalyticsHook {
public:
    // The event system and the analytics hook both get this object's address. That is why it
    // cannot be copied and why the destructor has to undo both.
    AchievementEventRecorder() {
        for (EventID id : Recorded()) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &AchievementEventRecorder::On));
        }
        Halvern::ServiceHooks::SetAnalytics(this);
    }
    // Unregistering builds a delegate from the same object and method, which is how the registered
    // one is matched. The analytics hook is set to null whatever it held before this recorder, so
    // two recorders should not overlap.
    ~AchievementEventRecorder() override {
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        for (EventID id : Recorded()) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &AchievementEventRecorder::On));
        }
    }
    AchievementEventRecorder(const AchievementEventRecorder&) = delete;
    AchievementEventRecorder& operator=(const AchievementEventRecorder&) = delete;

    // Analytics entries join the list of events as name:tag, so a test can check their place among
    // the events.
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        sent.push_back(eventName + ":" + tag);
    }
    // Compares whole texts, arguments included: "OnAchivStageLvUp:1" does not count the same event
    // sent for type 2.
    [[nodiscard]] int CountOf(const std::string& text) const {
        int n = 0;
        for (const std::string& s : sent) n += s == text ? 1 : 0;
        return n;
    }
    void Clear() {
        sent.clear();
        checked.clear();
    }

    std::vector<std::string> sent;
    std::vector<int> checked;  // the lines named by EventID::OnAchievementChecked

private:
    // Registering and unregistering both walk this one list, so an id added here is also released
    // again.
    static std::vector<EventID> Recorded() {
        return {EventID::OnTaskRedPoint,           EventID::OnRefreshBottomMenuRedPoint,
                EventID::OnAchievementRewardGet,   EventID::OnAchievementRefreshSort,
                EventID::OnAchievementChecked,     EventID::OnAchivStageRewardCanGet,
                EventID::OnAchievementStageChecked, EventID::OnAchivStageLvUp};
    }
    // Writes the event's name and then a colon and the text of each argument, as in
    // "OnTaskRedPoint:True". OnAchievementChecked is kept apart, because its argument is a record
    // and it comes with each counted report; only the record's id is noted, or -1 when the event
    // carries no record.
    void On(int key, const EventParam& args) {
        const auto id = static_cast<EventID>(key);
        if (id == EventID::OnAchievementChecked) {
            const auto record = args.empty() ? nullptr : args[0].GetShared<AchievementData>();
            checked.push_back(record ? record->id : -1);
            return;
        }
        std::string text = Engine::EnumName(id);
        for (const Value& v : args) text += ":" + v.ToString();
        sent.push_back(text);
    }
};

class AchievementTest : public SaveFixture {
protected:
    static void Report(const EventParam& args) { Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, args); }
    // Sends one report with the whole count, not one report per kill, so each listening line is
    // checked once per call.
    static void Kills(int count) { Report({Value(Enum_TaskType::CheckHitMonster), Value(count)}); }
    static void Experience(const EventParam& args) {
        Halvern::EventSystem::S().Send(EventID::OnAchievementStageTrigger, args);
    }
    // The lookup gives null for an unknown id and for a record without its table row, so this may
    // be used only for a bound line. The reference points into the loaded data and has to be
    // fetched again after a restart.
    static AchievementData& Line(int subId) { return *Data().achieveDatas.GetAchieveRecorder(subId); }
    static AchievementStageData& Stage(int mainId) { return *Data().achieveStageDatas.GetAchieveRecorder(mainId); }
    // A finished line may have a stopped handler or, after a load, none at all; both count as not
    // listening.
    static bool IsListening(const AchievementData& record) {
        return record.GetHandler() != nullptr && record.GetHandler()->IsListening();
    }
};

TEST_F(AchievementTest, ALineClaimsLevelByLevelWithTheCountCarriedOver) {
    struct Case {
        const char* name;
        int kills;
        // The length of this list is also the number of claims made; an empty one makes none.
        std::vector<bool> claims;  // what each claim returns, in order
        int lv;
        int current;
        bool completed;
        bool rewarded;
        int isFinishAll;
        bool listening;
    };
    // The count is never reduced by a claim. With 45 kills the first claim leads to level 2, whose
    // goal of 40 is already met, and the second to level 3, whose goal of 90 is not. With 250 the
    // first four claims climb to level 5; the fifth has no further level to go to, so it marks the
    // line rewarded and finished.
    const Case cases[] = {
        {"a level short of its goal is not claimed", 9, {false}, 1, 9, false, false, 0, true},
        {"the goal reached, the claim moves to a counting level", 10, {true}, 2, 10, false, false, 0, true},
        {"the carried count makes the next level ready at once", 45, {true, true}, 3, 45, false, false, 0, true},
        {"a ready level keeps counting past its goal", 60, {}, 1, 60, true, false, 0, true},
        {"the last level's claim finishes the line", 250, {true, true, true, true, true}, 5, 250, true, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping the game and removing its save gives each case a new player; otherwise the
        // counts of the case before would be loaded.
        Kill();
        std::filesystem::remove(Path());
        Start();
        Kills(c.kills);
        AchievementData& line = Line(kKillLine);
        for (std::size_t i = 0; i < c.claims.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(line.GetReward(), c.claims[i]);
        }
        EXPECT_EQ(line.lv, c.lv);
        EXPECT_EQ(line.goal, TDAchievementConfigTable::GetConfig(kKillLine, c.lv)->questGoal());
        EXPECT_EQ(line.current, c.current);
        EXPECT_EQ(line.completed, c.completed);
        EXPECT_EQ(line.rewarded, c.rewarded);
        EXPECT_EQ(line.isFinishAll, c.isFinishAll);
        EXPECT_EQ(IsListening(line), c.listening);
        // The claims were made on the list's line alone. Its twin in the stage record keeps a
        // count of its own and must have taken the same kills.
        EXPECT_EQ(Stage(1).GetAchieveRecorder(kKillLine)->current, c.kills) << "the stage's own line counts too";

        // One more kill tells a counting line from a finished one: 10 becomes 11, while 250 stays.
        Kills(1);
        EXPECT_EQ(line.current, c.current + (c.listening ? 1 : 0)) << "a finished line counts no more";
        ASSERT_TRUE(Save());
        Restart();
        EXPECT_EQ(IsListening(Line(kKillLine)), c.listening) << "a finished line gets no listener after a reload";
    }
}

TEST_F(AchievementTest, ALineCountsTheReportsOfItsKindWhateverTheirTarget) {
    struct Case {
        const char* name;
        EventParam report;
        int added;     // to the kill line
        bool checked;  // the kill line sent EventID::OnAchievementChecked
    };
    // The report holds the kind, then optionally the count, the sub-type and the parameter. The
    // count may be missing, which means 1, or may come as text. Since the kill line has sub-type
    // None, it also takes a report marked Specific and ignores the parameter.
    const Case cases[] = {
        {"a report without a count counts one", {Value(Enum_TaskType::CheckHitMonster)}, 1, true},
        {"a count sent as text", {Value(Enum_TaskType::CheckHitMonster), Value(std::string("3"))}, 3, true},
        {"a count of 0 changes nothing but is still checked", {Value(Enum_TaskType::CheckHitMonster), Value(0)}, 0, true},
        {"a negative count is added", {Value(Enum_TaskType::CheckHitMonster), Value(-2)}, -2, true},
        {"a Specific report counts for a line of sub-type None",
         {Value(Enum_TaskType::CheckHitMonster), Value(1), Value(std::string("Specific")), Value(7)},
         1,
         true},
        {"another kind is not counted", {Value(Enum_TaskType::CheckGetCoin), Value(5)}, 0, false},
        {"a report without arguments is ignored", {}, 0, false},
    };
    Start();
    AchievementEventRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        // The count runs on from case to case, so only the difference is compared.
        const int before = Line(kKillLine).current;
        Report(c.report);
        EXPECT_EQ(Line(kKillLine).current, before + c.added);
        // Both twins announce a check, so a checked case needs exactly two entries with the line's
        // id. The case with a count of 0 shows that an announcement does not depend on a change.
        EXPECT_EQ(std::count(recorder.checked.begin(), recorder.checked.end(), kKillLine) == 2, c.checked)
            << "the list's line and the stage's line each send it";
    }
}

TEST_F(AchievementTest, CompletionAndClaimSendTheirEventsInOrder) {
    // This line belongs to no list, so it is set up by hand in the order it needs: its id and
    // level, the table row, the handler, and the start last. Without the start it would not hear
    // the kills. The single checked entry below confirms that no twin is counting beside it.
    AchievementData line;
    line.Init(kKillLine, 1);
    line.BindConf(TDAchievementConfigTable::GetConfig(kKillLine, 1));
    line.CheckAddHandler();
    line.StartHandler();
    AchievementEventRecorder recorder;

    // Ten kills meet the first level's goal exactly, which is what brings the sort event along
    // with the red dot events.
    Kills(10);
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint:True", "OnRefreshBottomMenuRedPoint:Task",
                                                       "OnAchievementRefreshSort"}));
    EXPECT_EQ(recorder.checked, (std::vector<int>{kKillLine})) << "checked after the addition";
    recorder.Clear();
    Kills(1);
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint:True", "OnRefreshBottomMenuRedPoint:Task"}))
        << "a waiting reward is announced on every report, the sort only on completion";

    recorder.Clear();
    // On a claim OnTaskRedPoint comes without an argument, unlike the True sent on completion. The
    // analytics entry is last, after the events that tell listeners of the reward and the new
    // order.
    ASSERT_TRUE(line.GetReward());
    EXPECT_EQ(recorder.sent,
              (std::vector<std::string>{"OnTaskRedPoint", "OnRefreshBottomMenuRedPoint:Task", "OnAchievementRewardGet:1",
                                        "OnAchievementRefreshSort", "Archeiverewards:1"}));
    EXPECT_EQ(line.lv, 2);

    recorder.Clear();
    // The line now stands at level 2 with 11 kills against a goal of 40, so this request is
    // ignored. Forty more make 51, and the next request sends a single event with the record's id,
    // not the series of a claim.
    line.RequestReward();
    EXPECT_TRUE(recorder.sent.empty()) << "the next level is not completed";
    Kills(40);
    recorder.Clear();
    line.RequestReward();
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnAchievementRewardGet:1"})) << "the record id, as listeners read it";
}

TEST_F(AchievementTest, ARankClimbsOnItsClaimKeepingTheSurplus) {
    struct Case {
        const char* name;
        int experience;
        std::vector<bool> claims;
        int rankId;
        int exp;
        bool completed;
        bool rewarded;
        bool finishAll;
        int lvUps;
    };
    // Unlike a line, a rank uses up its goal when it is claimed. Of 550 the first claim takes 200
    // and leaves 350, which already meets the 300 of rank 2; the second leaves 50 at rank 3. The
    // seven goals before the last rank add up to 2800, so seven claims end at rank 8 with 0 left,
    // and arriving there finishes the ladder without a claim of rank 8 itself.
    const Case cases[] = {
        {"a rank short of its goal is not claimed", 150, {false}, 1, 150, false, false, false, 0},
        {"the claim moves to the next rank with the surplus", 250, {true}, 2, 50, false, false, false, 1},
        {"a surplus past the next goal makes it ready at once", 550, {true}, 2, 350, true, false, false, 1},
        {"and its claim climbs again", 550, {true, true}, 3, 50, false, false, false, 2},
        {"arriving at the last rank finishes the ladder", 2800, {true, true, true, true, true, true, true}, 8, 0, false,
         false, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        std::filesystem::remove(Path());
        Start();
        // Created after Start, so events sent while the data is set up do not enter the counts
        // below.
        AchievementEventRecorder recorder;
        Experience({Value(1), Value(c.experience)});
        AchievementStageData& stage = Stage(1);
        for (std::size_t i = 0; i < c.claims.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stage.GetReward(), c.claims[i]);
        }
        ASSERT_NE(stage.GetStageConf(), nullptr);
        // The record keeps its rank as stage, sub-stage and level, not as the row's id. The three
        // have to name the same row as the bound one, because a load looks the row up by them.
        EXPECT_EQ(stage.GetStageConf()->id(), c.rankId);
        EXPECT_EQ(stage.stage, stage.GetStageConf()->stage());
        EXPECT_EQ(stage.subStage, stage.GetStageConf()->subStage());
        EXPECT_EQ(stage.lv, stage.GetStageConf()->lv());
        EXPECT_EQ(stage.exp, c.exp);
        EXPECT_EQ(stage.completed, c.completed);
        EXPECT_EQ(stage.rewarded, c.rewarded);
        EXPECT_EQ(stage.finishAll, c.finishAll);
        EXPECT_EQ(recorder.CountOf("OnAchivStageLvUp:1"), c.lvUps);
        // The experience comes in one event, so the notice is sent once, even where claims then
        // climb through further ranks. With 150 it stays below the first goal of 200 and is not
        // sent.
        EXPECT_EQ(recorder.CountOf("OnAchivStageRewardCanGet:1"), c.experience >= 200 ? 1 : 0)
            << "once per rank, when the experience first reaches it";
    }
    // The game still holds the state of the last case, the finished ladder, so that is what is
    // saved and loaded here.
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_EQ(Stage(1).GetHandler(), nullptr) << "set up at its last rank, the type no longer listens";
    EXPECT_FALSE(IsListening(*Stage(1).GetAchieveRecorder(kKillLine))) << "nor do its lines";
    EXPECT_TRUE(IsListening(Line(kKillLine))) << "the list's own line still counts";
}

TEST_F(AchievementTest, ExperienceCountsOnlyForItsOwnTypeAndAmount) {
    struct Case {
        const char* name;
        EventParam event;
        int added;    // to main type 1
        int checked;  // EventID::OnAchievementStageChecked sent
        // Text of the one error the case must log; null means that none may be logged.
        const char* error;
    };
    // The type may be given as a number or as a member name, and here "Fight" counts for type 1.
    // The checked event is sent once when the event names an existing type, even if nothing is
    // added; a name without a type sends none. Amounts of 0 and below are left out, unlike a
    // line's count, which takes a negative report.
    const Case cases[] = {
        {"a number and an amount", {Value(1), Value(30)}, 30, 1, nullptr},
        {"a member name and an amount as text", {Value(std::string("Fight")), Value(std::string("30"))}, 30, 1, nullptr},
        {"another type's experience", {Value(2), Value(30)}, 0, 1, nullptr},
        {"an amount of 0", {Value(1), Value(0)}, 0, 1, nullptr},
        {"a negative amount", {Value(1), Value(-5)}, 0, 1, nullptr},
        {"no amount", {Value(1)}, 0, 1, "缺少需要增加的经验值参数"},
        {"no main type of that name", {Value(std::string("Nothing")), Value(30)}, 0, 0, nullptr},
    };
    Start();
    AchievementEventRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        recorder.Clear();
        const int before = Stage(1).exp;
        Experience(c.event);
        EXPECT_EQ(Stage(1).exp, before + c.added);
        EXPECT_EQ(recorder.CountOf("OnAchievementStageChecked"), c.checked);
        ExpectOnlyError(c.error);
    }
}

TEST_F(AchievementTest, ASaveWithoutStageRecordsGetsThemSetUpAndCounting) {
    Kill();
    // The save holds one line of the list and no stage records at all, so the load has to create
    // those while it keeps the line's count.
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","achieveDatas":{"saveDatas":[)"
                  R"({"id":1,"portId":"a1_1","current":5,"goal":10,"lv":1}]}})");
    Start();
    ASSERT_EQ(Data().achieveStageDatas.stageDatas.size(), 5u);
    // Each main type gets its record, bound to that type's starting rank and already listening, as
    // it would for a new player.
    for (const AchievementStageData& stage : Data().achieveStageDatas.stageDatas) {
        SCOPED_TRACE(stage.mainId);
        ASSERT_NE(stage.GetHandler(), nullptr);
        EXPECT_TRUE(stage.GetHandler()->IsListening());
        EXPECT_EQ(stage.GetStageConf()->id(), TDAchievementStageConfigTable::GetStartConfByType(stage.mainId)->id());
    }
    EXPECT_EQ(Stage(1).lstAchieves.size(), 3u);
    // The two kills bring the saved line from 5 to 7, while the stage's line was only now created
    // and goes from 0 to 2. The twins are not brought into step with each other.
    Kills(2);
    EXPECT_EQ(Line(kKillLine).current, 7) << "the saved line goes on from its count";
    EXPECT_EQ(Stage(1).GetAchieveRecorder(kKillLine)->current, 2) << "the new stage line starts at 0";
    Experience({Value(1), Value(20)});
    EXPECT_EQ(Stage(1).exp, 20);
    ExpectOnlyError(nullptr);
}

TEST_F(AchievementTest, SavedRecordsWithoutTheirRowsAreKeptAndSkipped) {
    Kill();
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","achieveDatas":{"saveDatas":[)"
                  R"({"id":1,"current":3,"lv":1},{"id":99,"current":7,"lv":1},{"id":2,"current":4,"lv":9}]},)"
                  R"("achieveStageDatas":{"stageDatas":[)"
                  R"({"mainId":1,"stage":1,"subStage":1,"lv":0,"exp":5,"lstAchieves":[{"id":98,"current":2,"lv":1}]},)"
                  R"({"mainId":9,"stage":1,"subStage":1,"lv":0,"exp":3}]}})");
    Log().Clear();
    Start();
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "line 99 level 1 has no row"));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "line 2 level 9 has no row"));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "main type 1 line 98 level 1 has no row"));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "main type 9 rank 1-1-0 has no row"));
    // The exact number matters: a second warning for one record, or one for the good line, would
    // raise it above four.
    EXPECT_EQ(Log().Count(LogKind::kWarning), 4) << "one line per record";
    ExpectOnlyError(nullptr);
    // A record without its row stays in the saved list, but the lookup passes over it, so callers
    // treat it like an unknown id.
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(99), nullptr);
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(2), nullptr);
    EXPECT_EQ(Data().achieveStageDatas.GetAchieveRecorder(9), nullptr);
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 0);

    Kills(7);
    EXPECT_EQ(Line(kKillLine).current, 10) << "the rest loads and counts";
    EXPECT_EQ(Stage(1).GetAchieveRecorder(kKillLine)->current, 7) << "the missing stage lines were added";
    // Read by its place in the list, because the lookup does not return an unbound record.
    EXPECT_EQ(Data().achieveDatas.saveDatas[1].current, 7) << "the unbound record is left as saved";
    ASSERT_TRUE(Save());
    const std::string json = Json();
    // These pieces are compared as text, so they follow the writer's field order. Fields that the
    // save above did not have, such as portId and goal, are written with their defaults.
    for (const char* kept : {R"({"id":99,"portId":"","current":7,"goal":0,"completed":false,"rewarded":false,"lv":1)",
                             R"("id":98,)", R"({"mainId":9,)"}) {
        EXPECT_NE(json.find(kept), std::string::npos) << kept;
    }
}


// The lines' ids in list order.
std::vector<int> IdsOf(const std::vector<AchievementData>& lines) {
    std::vector<int> ids;
    for (const AchievementData& line : lines) ids.push_back(line.id);
    return ids;
}

// Both ends are included; a first above the last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// A saved line at level 1 with its count.
struct SavedLine {
    int id;
    int current;
};

std::string LinesJson(const std::vector<SavedLine>& lines) {
    std::string json = "[";
    for (const SavedLine& line : lines) {
        if (json.size() > 1) json += ",";
        json += R"({"id":)" + std::to_string(line.id) + R"(,"current":)" + std::to_string(line.current) + R"(,"lv":1})";
    }
    return json + "]";
}

TEST_F(AchievementTest, ALoadedListGainsTheLinesItLacksWhateverTheirOpen) {
    // Line 15 (sign-ins, main type 5) is closed: a new list leaves it out, a loaded one takes it.
    struct Case {
        const char* name;
        // An absent value and an empty list mean different things here: without a value the key is
        // left out of the save, while an empty list is written as [].
        std::optional<std::vector<SavedLine>> list;      // none: no list saved
        std::optional<std::vector<SavedLine>> activity;  // main type 5's stage lines; none: no stage record saved
        std::vector<int> listIds;
        std::vector<int> activityIds;
    };
    std::vector<int> laterFirst = Range(1, 15);
    laterFirst.erase(laterFirst.begin() + 13);
    laterFirst.insert(laterFirst.begin(), 14);
    const Case cases[] = {
        {"a new player", std::nullopt, std::nullopt, Range(1, 14), {13, 14}},
        {"a list saved with its first line", std::vector<SavedLine>{{1, 5}}, std::nullopt, Range(1, 15), {13, 14}},
        {"a list saved with a later line", std::vector<SavedLine>{{14, 7}}, std::nullopt, laterFirst, {13, 14}},
        {"a stage record saved with one of its lines", std::vector<SavedLine>{{1, 5}}, std::vector<SavedLine>{{14, 6}},
         Range(1, 15), {14, 13, 15}},
        {"a stage record saved without lines", std::vector<SavedLine>{{1, 5}}, std::vector<SavedLine>{}, Range(1, 15),
         {13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        std::filesystem::remove(Path());
        // With nothing to save no file is written, so the game starts as for a new player.
        if (c.list || c.activity) {
            std::string json = R"({"lastDailyResetDay":"2024-03-10")";
            if (c.list) json += R"(,"achieveDatas":{"saveDatas":)" + LinesJson(*c.list) + "}";
            if (c.activity) {
                json += R"(,"achieveStageDatas":{"stageDatas":[{"mainId":5,"stage":1,"subStage":1,"lv":0,"lstAchieves":)" +
                        LinesJson(*c.activity) + "}]}";
            }
            WriteSaveText(json + "}");
        }
        Start();
        std::vector<AchievementData>& list = Data().achieveDatas.saveDatas;
        std::vector<AchievementData>& activity = Stage(5).lstAchieves;
        EXPECT_EQ(IdsOf(list), c.listIds);
        EXPECT_EQ(IdsOf(activity), c.activityIds);

        // Refers to the live vectors without copying them, next to what the file held for them.
        // The counts before the sign-in report are collected in the first pass over the lines and
        // compared in the second.
        struct Lines {
            const char* name;
            std::vector<AchievementData>& lines;
            std::vector<SavedLine> saved;
            std::vector<int> before = {};
        };
        Lines both[] = {{"the list", list, c.list.value_or(std::vector<SavedLine>{})},
                        {"the stage record", activity, c.activity.value_or(std::vector<SavedLine>{})}};
        for (Lines& lines : both) {
            SCOPED_TRACE(lines.name);
            for (const AchievementData& line : lines.lines) {
                SCOPED_TRACE(line.id);
                // Matched by id, because saved and loaded positions differ once lines have been
                // added.
                const auto saved = std::find_if(lines.saved.begin(), lines.saved.end(),
                                                [&](const SavedLine& s) { return s.id == line.id; });
                const TDAchievementConfig* first = TDAchievementConfigTable::GetListConfBySubID(line.id).front();
                // The saves above carry only id, count and level, so the goal checked here has to
                // come from the table row.
                EXPECT_EQ(line.GetConf(), first) << "bound at the first level";
                EXPECT_EQ(line.lv, first->lv());
                EXPECT_EQ(line.goal, first->questGoal());
                // An added line starts at 0; hero 1, granted at the end of the set-up, counts for the hero lines.
                const int granted = line.GetTaskType() == Enum_TaskType::CheckFriendsNum ? 1 : 0;
                EXPECT_EQ(line.current, saved == lines.saved.end() ? granted : saved->current);
                EXPECT_FALSE(line.completed);
                EXPECT_TRUE(IsListening(line));
                lines.before.push_back(line.current);
            }
        }
        // One sign-in is reported to both containers. No line is added while the game runs, so the
        // counts taken before still match by index.
        Report({Value(Enum_TaskType::CheckSign), Value(1)});
        for (const Lines& lines : both) {
            SCOPED_TRACE(lines.name);
            for (std::size_t i = 0; i < lines.lines.size(); ++i) {
                const AchievementData& line = lines.lines[i];
                SCOPED_TRACE(line.id);
                EXPECT_EQ(line.current, lines.before[i] + (line.GetTaskType() == Enum_TaskType::CheckSign ? 1 : 0))
                    << "every line of the kind counts, the added ones too";
            }
        }
        ASSERT_TRUE(Save());
        // The vectors referred to above belong to the run that ends here, so the lists are asked
        // for again afterwards.
        Restart();
        // The closed line left out of a new list joins at the next load, as any line a saved list lacks.
        const auto withClosed = [](std::vector<int> ids) {
            if (std::find(ids.begin(), ids.end(), 15) == ids.end()) ids.push_back(15);
            return ids;
        };
        EXPECT_EQ(IdsOf(Data().achieveDatas.saveDatas), withClosed(c.listIds)) << "the next run adds no other";
        EXPECT_EQ(IdsOf(Stage(5).lstAchieves), withClosed(c.activityIds));
        ExpectOnlyError(nullptr);
    }
}

TEST_F(AchievementTest, ASecondSavedRecordOfOneIdStaysUnboundAndIsWrittenBackAsSaved) {
    // A completed, unclaimed level-2 record behind the first record of line 1, in the list and
    // in main type 1's stage lines; and a second, completed record of main type 1.
    const std::string second =
        R"({"id":1,"portId":"old","current":45,"goal":40,"completed":true,"rewarded":false,"lv":2,"isFinishAll":0})";
    // Left open at the end, because the stage lines follow it in the save below. The text names
    // the fields in the writer's order, since it is later searched for in the written file.
    const std::string secondStage =
        R"({"mainId":1,"stage":1,"subStage":1,"lv":1,"exp":350,"completed":true,"rewarded":false,"finishAll":false,)";
    Kill();
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","achieveDatas":{"saveDatas":[{"id":1,"current":5,"lv":1},)" +
                  second + R"(]},"achieveStageDatas":{"stageDatas":[)" +
                  R"({"mainId":1,"stage":1,"subStage":1,"lv":0,"exp":5,"lstAchieves":[{"id":1,"current":3,"lv":1},)" +
                  second + "]}," + secondStage + R"("lstAchieves":[]}]}})");
    // The second pass loads what the first one wrote, which shows that the records with a repeated
    // id keep their place and content over a further save.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the load" : "the next run");
        Log().Clear();
        if (run == 0) {
            Start();
        } else {
            Restart();
        }
        ExpectOnlyError(nullptr);
        std::vector<AchievementData>& list = Data().achieveDatas.saveDatas;
        std::vector<AchievementStageData>& stages = Data().achieveStageDatas.stageDatas;
        ASSERT_EQ(IdsOf(list), (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        ASSERT_EQ(stages.size(), 6u) << "both records of main type 1 and the four added";
        ASSERT_EQ(IdsOf(stages[0].lstAchieves), (std::vector<int>{1, 1, 2, 3}));

        struct Pair {
            const char* name;
            AchievementData* bound;
            AchievementData& first;
            AchievementData& second;
        };
        // Built anew in each run, because the records of the run before are gone after the
        // restart.
        const Pair pairs[] = {{"the list", Data().achieveDatas.GetAchieveRecorder(1), list[0], list[1]},
                              {"the stage lines", Stage(1).GetAchieveRecorder(1), stages[0].lstAchieves[0],
                               stages[0].lstAchieves[1]}};
        const int kills = run == 0 ? 0 : 4;  // the first run's kills were saved
        for (const Pair& p : pairs) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.bound, &p.first) << "the first record of the id is the line";
            EXPECT_EQ(p.second.GetConf(), nullptr);
            EXPECT_EQ(p.second.GetHandler(), nullptr);
            // The second record is saved as completed and unclaimed, so this would succeed if
            // completion alone decided. It has no bound row, and that is what refuses the claim.
            EXPECT_FALSE(p.second.GetReward()) << "never claimed";
            // The list's line was saved at 5 and the stage's at 3; the second run finds both four
            // higher.
            EXPECT_EQ(p.first.current, (&p.first == &list[0] ? 5 : 3) + kills);
        }
        EXPECT_EQ(Data().GetAchieveCanGetRewardNum(), 0) << "the waiting second record lights no dot";
        EXPECT_EQ(&Stage(1), &stages[0]);
        EXPECT_EQ(stages[1].GetHandler(), nullptr);

        // Only the first run adds anything, so the totals below hold in both: 5 + 4 = 9 in the
        // list, 3 + 4 = 7 in the stage and 5 + 20 = 25 experience.
        if (run == 0) {
            Kills(4);
            Experience({Value(1), Value(20)});
        }
        for (const Pair& p : pairs) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.first.current, (&p.first == &list[0] ? 9 : 7));
            EXPECT_EQ(p.second.current, 45) << "the second record counts nothing";
        }
        EXPECT_EQ(stages[0].exp, 25);
        EXPECT_EQ(stages[1].exp, 350);
        ASSERT_TRUE(Save());
        const std::string json = Json();
        // The two repeated lines have the same text, so the second search starts one place after
        // the first hit; from the beginning it would only find the first one again.
        const std::size_t atList = json.find(second);
        ASSERT_NE(atList, std::string::npos) << "the list's second record is written as saved";
        EXPECT_NE(json.find(second, atList + 1), std::string::npos) << "and the stage's";
        EXPECT_NE(json.find(secondStage), std::string::npos) << "and the second stage record";
    }
}

TEST_F(AchievementTest, AnUnboundCompletedLineIsNeverClaimedNorClosed) {
    // Line 99 has left the table and line 2 its level 9; the stage's line 98 too. When line
    // 99's rows come back, the line is as the player left it.
    struct Case {
        const char* name;
        int claims;
    };
    const Case cases[] = {{"one claim", 1}, {"many claims", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadTables();
        Kill();
        WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","achieveDatas":{"saveDatas":[)"
                      R"({"id":99,"current":12,"goal":10,"completed":true,"lv":1},)"
                      R"({"id":2,"current":300,"goal":250,"completed":true,"lv":9}]},)"
                      R"("achieveStageDatas":{"stageDatas":[{"mainId":1,"stage":1,"subStage":1,"lv":0,)"
                      R"("lstAchieves":[{"id":98,"current":12,"goal":10,"completed":true,"lv":1}]}]}})");
        Start();
        std::vector<AchievementData>& list = Data().achieveDatas.saveDatas;
        AchievementData* lines[] = {&list[0], &list[1], &Stage(1).lstAchieves[0]};
        AchievementEventRecorder recorder;
        for (AchievementData* line : lines) {
            SCOPED_TRACE(line->id);
            ASSERT_EQ(line->GetConf(), nullptr);
            // Completed records are refused each time, and repeating the claim must not move the
            // level or close the line step by step. The values checked next are those of the save.
            for (int i = 0; i < c.claims; ++i) EXPECT_FALSE(line->GetReward());
            EXPECT_TRUE(line->completed);
            EXPECT_FALSE(line->rewarded);
            EXPECT_EQ(line->isFinishAll, 0) << "not closed";
            EXPECT_EQ(line->lv, line->id == 2 ? 9 : 1);
        }
        EXPECT_TRUE(recorder.sent.empty()) << "no claim event and no analytics";
        EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 0);
        ASSERT_TRUE(Save());

        const std::string rows = ReadBytes(SaveFixtureFolder() + "/config/AchievementConfig.txt") +
                                 "76\t99\t1\t1\tCheckHitMonster\tNone\t0\t10\t104=5\t10\tach_icon\tach_1\tach_1_d\t1\t16\ta99_1\n"
                                 "77\t99\t1\t2\tCheckHitMonster\tNone\t0\t40\t104=10\t20\tach_icon\tach_1\tach_1_d\t1\t16\ta99_2\n";
        // The tables are written and read before the restart, because a record is bound to its row
        // while the save is loaded.
        WriteTable("AchievementConfig", rows);
        ReadTables();
        Restart();
        AchievementData& back = Line(99);
        EXPECT_EQ(back.isFinishAll, 0);
        // The saved count of 12 is past the goal of 10 and the level was never paid, so the claim
        // is open again. It leads to level 2 with 12 of 40.
        EXPECT_TRUE(back.CanReward()) << "the level waits for its claim as saved";
        EXPECT_EQ(Data().GetAchieveCanGetRewardNum(), 1);
        EXPECT_TRUE(back.GetReward());
        EXPECT_EQ(back.lv, 2);
        EXPECT_EQ(back.current, 12);
        EXPECT_TRUE(IsListening(back));
        std::filesystem::remove(m_Written.Path() + "/config/AchievementConfig.txt");
    }
}

TEST_F(AchievementTest, AMainTypeAddedByItselfCountsOnceStarted) {
    struct Case {
        int mainId;
        EventParam report;  // counted by the type's first line
        int lineId;
    };
    const Case cases[] = {{5, {Value(Enum_TaskType::CheckSign), Value(2)}, 13},
                          {1, {Value(Enum_TaskType::CheckHitMonster), Value(2)}, 1}};
    AchievementStageDatas stages;
    // The main type has to exist in its table, since the row found is used without a check. Type 5
    // is added before type 1 to show that a record is found by its id and not by its place.
    for (const Case& c : cases) stages.AddNewAchievementMain(*TDAchievementMainConfigTable::Find(c.mainId));
    // Started once, after both types are in; the pointers below are also taken only after the last
    // addition, because the records live in a vector that may move them as it grows.
    stages.StartAchievs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainId);
        AchievementStageData* added = stages.GetAchieveRecorder(c.mainId);
        ASSERT_NE(added, nullptr) << "found by its id";
        ASSERT_NE(added->GetHandler(), nullptr);
        EXPECT_TRUE(added->GetHandler()->IsListening());
        Experience({Value(c.mainId), Value(30)});
        EXPECT_EQ(added->exp, 30);
        ASSERT_NE(added->GetAchieveRecorder(c.lineId), nullptr);
        // The report brings 2 to the type's first line. The experience sent just before went to
        // the rank and left the line at 0.
        Report(c.report);
        EXPECT_EQ(added->GetAchieveRecorder(c.lineId)->current, 2) << "its lines count too";
    }
    ExpectOnlyError(nullptr);
}

// The save tests' tables with the achievement tables of fixtures/achievement_lines in their
// place. Main type 1: line 1 counts kills, line 2 only upgrades of building 3 (Specific,
// Param 3), line 3 every upgrade; type 2: line 4 counts coins; type 3, which has no rank:
// line 5 counts sign-ins. Every line has two levels (goals 10 and 40); types 1 and 2 climb
// two ranks (goals 100 and 200).
class AchievementLinesTest : public AchievementTest {
protected:
    void SetUp() override {
        AchievementTest::SetUp();
        // A file of this folder takes the place of the table with the same name; tables without a
        // file here stay those of the save tests. That is why the base is set up first and the
        // tables are read again afterwards.
        const std::filesystem::path folder = std::filesystem::path(SaveFixtureFolder()) / "achievement_lines" / "config";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            WriteTable(entry.path().stem().string(), ReadBytes(entry.path().string()));
        }
        ReadTables();
        // The tests count log errors exactly, so messages from the set-up are dropped.
        Log().Clear();
    }
};

TEST_F(AchievementLinesTest, ASpecificLineCountsOnlyTheReportsOfItsParameter) {
    constexpr int kBuildingThree = 2;
    constexpr int kEveryBuilding = 3;
    const Value upgrade(Enum_TaskType::CheckUpgradeBuilding);
    const Value specific(Enum_TaskSubType::Specific);
    struct Case {
        const char* name;
        EventParam report;
        int specificAdded;
        int noneAdded;
        bool missingParam;
    };
    const Case cases[] = {
        {"its parameter", {upgrade, Value(2), specific, Value(3)}, 2, 2, false},
        {"its parameter as text", {upgrade, Value(2), Value(std::string("Specific")), Value(std::string("3"))}, 2, 2,
         false},
        {"another parameter", {upgrade, Value(2), specific, Value(4)}, 0, 2, false},
        {"a parameter that is no number", {upgrade, Value(2), specific, Value(std::string("three"))}, 0, 2, false},
        {"the marker without the parameter", {upgrade, Value(2), specific}, 0, 2, true},
        {"a count without a sub-type", {upgrade, Value(2)}, 0, 2, false},
        {"the kind alone", {upgrade}, 0, 1, false},
        {"marked None", {upgrade, Value(2), Value(Enum_TaskSubType::None), Value(3)}, 0, 2, false},
        {"marked Random", {upgrade, Value(2), Value(Enum_TaskSubType::Random), Value(3)}, 0, 2, false},
        {"another kind with the parameter", {Value(Enum_TaskType::CheckHitMonster), Value(2), specific, Value(3)}, 0, 0,
         false},
    };
    Start();
    AchievementEventRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of errors is compared per case, so what the case before left has to go first.
        ClearRecords();
        recorder.Clear();
        AchievementData& line = Line(kBuildingThree);
        AchievementData& stageLine = *Stage(1).GetAchieveRecorder(kBuildingThree);
        const int before = line.current;
        const int stageBefore = stageLine.current;
        const int noneBefore = Line(kEveryBuilding).current;
        Report(c.report);
        EXPECT_EQ(line.current, before + c.specificAdded);
        EXPECT_EQ(stageLine.current, stageBefore + c.specificAdded) << "the stage's own line reads it alike";
        EXPECT_EQ(Line(kEveryBuilding).current, noneBefore + c.noneAdded);
        // Two entries are expected when the report counts, one from each twin, and none otherwise:
        // a report for another building is dropped before the check.
        EXPECT_EQ(std::count(recorder.checked.begin(), recorder.checked.end(), kBuildingThree),
                  c.specificAdded != 0 ? 2 : 0)
            << "checked only when counted";
        EXPECT_EQ(Log().Count(LogKind::kError), c.missingParam ? 2 : 0) << "one line from each record";
        if (c.missingParam) {
            EXPECT_TRUE(Log().Contains(LogKind::kError,
                                       "缺少要完成的成就CheckUpgradeBuilding-Specific所需要指定的Param，请检查代码"));
        }
    }
    // Only the first two cases counted for this line and left it at 4, so these 6 reach the goal
    // of 10 exactly.
    Report({upgrade, Value(6), specific, Value(3)});
    EXPECT_TRUE(Line(kBuildingThree).CanReward()) << "its own reports reach the goal";
    EXPECT_TRUE(Line(kBuildingThree).GetReward());
    EXPECT_EQ(Line(kBuildingThree).lv, 2);
}

TEST_F(AchievementLinesTest, AMainTypeWithoutItsFirstRankIsKeptAndCountsNothing) {
    constexpr int kNoRanks = 3;
    constexpr int kSignLine = 5;
    struct Case {
        const char* name;
        bool restart;
        LogKind kind;
        const char* log;
    };
    // A new save looks for the type's first rank and logs an error when it finds none. The next
    // run instead meets a saved record at rank 1-1-1 without a row, which is only a warning.
    const Case cases[] = {
        {"a new save", false, LogKind::kError, "找不到类型为3的段位1数据"},
        {"the next run", true, LogKind::kWarning, "main type 3 rank 1-1-1 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        // The second case continues from the save that the first one wrote at its end, so their
        // order matters.
        if (c.restart) {
            Restart();
        } else {
            Start();
        }
        EXPECT_TRUE(Log().Contains(c.kind, c.log));
        if (c.restart) ExpectOnlyError(nullptr);
        std::vector<AchievementStageData>& stages = Data().achieveStageDatas.stageDatas;
        ASSERT_EQ(stages.size(), 3u) << "one record per type, the type without ranks kept";
        // Taken by its place in the list, because the lookup gives null for a record without a
        // rank row.
        AchievementStageData& kept = stages[2];
        EXPECT_EQ(kept.mainId, kNoRanks);
        EXPECT_EQ(std::vector<int>({kept.stage, kept.subStage, kept.lv}), std::vector<int>({1, 1, 1}));
        EXPECT_EQ(IdsOf(kept.lstAchieves), std::vector<int>{kSignLine});
        EXPECT_EQ(Data().achieveStageDatas.GetAchieveRecorder(kNoRanks), nullptr);
        // The record may have no handler or one that was never started; what matters is that it
        // does not listen.
        EXPECT_TRUE(kept.GetHandler() == nullptr || !kept.GetHandler()->IsListening());

        // The second case starts from the counts that the first one saved, so the checks compare
        // differences.
        const int lineBefore = Line(kSignLine).current;
        const int keptBefore = kept.lstAchieves[0].current;
        const int killsBefore = Stage(1).GetAchieveRecorder(1)->current;
        const int expBefore = Stage(2).exp;
        // Experience goes to the type without ranks and to type 2, and a sign-in and a kill are
        // reported, so the checks also show that the idle record does not hold up the others.
        Experience({Value(kNoRanks), Value(50)});
        Experience({Value(2), Value(50)});
        Report({Value(Enum_TaskType::CheckSign), Value(1)});
        Kills(1);
        EXPECT_EQ(kept.exp, 0) << "no experience";
        EXPECT_EQ(kept.lstAchieves[0].current, keptBefore) << "its lines count nothing";
        EXPECT_EQ(Line(kSignLine).current, lineBefore + 1) << "the list's own line counts";
        EXPECT_EQ(Stage(1).GetAchieveRecorder(1)->current, killsBefore + 1) << "the other types' lines count";
        EXPECT_EQ(Stage(2).exp, expBefore + 50) << "and their experience";
        ASSERT_TRUE(Save());
        // Written back at rank 1-1-1 with no experience, which is the record the second case
        // loads.
        EXPECT_NE(Json().find(R"({"mainId":3,"stage":1,"subStage":1,"lv":1,"exp":0,)"), std::string::npos);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
