#include "game/save/AchievementDatas.h"
#include "game/save/AchievementStageDatas.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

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
    AchievementEventRecorder() {
        for (EventID id : Recorded()) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &AchievementEventRecorder::On));
        }
        Halvern::ServiceHooks::SetAnalytics(this);
    }
    ~AchievementEventRecorder() override {
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        for (EventID id : Recorded()) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &AchievementEventRecorder::On));
        }
    }
    AchievementEventRecorder(const AchievementEventRecorder&) = delete;
    AchievementEventRecorder& operator=(const AchievementEventRecorder&) = delete;

    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        sent.push_back(eventName + ":" + tag);
    }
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
    static std::vector<EventID> Recorded() {
        return {EventID::OnTaskRedPoint,           EventID::OnRefreshBottomMenuRedPoint,
                EventID::OnAchievementRewardGet,   EventID::OnAchievementRefreshSort,
                EventID::OnAchievementChecked,     EventID::OnAchivStageRewardCanGet,
                EventID::OnAchievementStageChecked, EventID::OnAchivStageLvUp};
    }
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
    static void Kills(int count) { Report({Value(Enum_TaskType::CheckHitMonster), Value(count)}); }
    static void Experience(const EventParam& args) {
        Halvern::EventSystem::S().Send(EventID::OnAchievementStageTrigger, args);
    }
    static AchievementData& Line(int subId) { return *Data().achieveDatas.GetAchieveRecorder(subId); }
    static AchievementStageData& Stage(int mainId) { return *Data().achieveStageDatas.GetAchieveRecorder(mainId); }
    static bool IsListening(const AchievementData& record) {
        return record.GetHandler() != nullptr && record.GetHandler()->IsListening();
    }
};

TEST_F(AchievementTest, ALineClaimsLevelByLevelWithTheCountCarriedOver) {
    struct Case {
        const char* name;
        int kills;
        std::vector<bool> claims;  // what each claim returns, in order
        int lv;
        int current;
        bool completed;
        bool rewarded;
        int isFinishAll;
        bool listening;
    };
    const Case cases[] = {
        {"a level short of its goal is not claimed", 9, {false}, 1, 9, false, false, 0, true},
        {"the goal reached, the claim moves to a counting level", 10, {true}, 2, 10, false, false, 0, true},
        {"the carried count makes the next level ready at once", 45, {true, true}, 3, 45, false, false, 0, true},
        {"a ready level keeps counting past its goal", 60, {}, 1, 60, true, false, 0, true},
        {"the last level's claim finishes the line", 250, {true, true, true, true, true}, 5, 250, true, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(Stage(1).GetAchieveRecorder(kKillLine)->current, c.kills) << "the stage's own line counts too";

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
        const int before = Line(kKillLine).current;
        Report(c.report);
        EXPECT_EQ(Line(kKillLine).current, before + c.added);
        EXPECT_EQ(std::count(recorder.checked.begin(), recorder.checked.end(), kKillLine) == 2, c.checked)
            << "the list's line and the stage's line each send it";
    }
}

TEST_F(AchievementTest, CompletionAndClaimSendTheirEventsInOrder) {
    AchievementData line;
    line.Init(kKillLine, 1);
    line.BindConf(TDAchievementConfigTable::GetConfig(kKillLine, 1));
    line.CheckAddHandler();
    line.StartHandler();
    AchievementEventRecorder recorder;

    Kills(10);
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint:True", "OnRefreshBottomMenuRedPoint:Task",
                                                       "OnAchievementRefreshSort"}));
    EXPECT_EQ(recorder.checked, (std::vector<int>{kKillLine})) << "checked after the addition";
    recorder.Clear();
    Kills(1);
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint:True", "OnRefreshBottomMenuRedPoint:Task"}))
        << "a waiting reward is announced on every report, the sort only on completion";

    recorder.Clear();
    ASSERT_TRUE(line.GetReward());
    EXPECT_EQ(recorder.sent,
              (std::vector<std::string>{"OnTaskRedPoint", "OnRefreshBottomMenuRedPoint:Task", "OnAchievementRewardGet:1",
                                        "OnAchievementRefreshSort", "Archeiverewards:1"}));
    EXPECT_EQ(line.lv, 2);

    recorder.Clear();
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
        AchievementEventRecorder recorder;
        Experience({Value(1), Value(c.experience)});
        AchievementStageData& stage = Stage(1);
        for (std::size_t i = 0; i < c.claims.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stage.GetReward(), c.claims[i]);
        }
        ASSERT_NE(stage.GetStageConf(), nullptr);
        EXPECT_EQ(stage.GetStageConf()->id(), c.rankId);
        EXPECT_EQ(stage.stage, stage.GetStageConf()->stage());
        EXPECT_EQ(stage.subStage, stage.GetStageConf()->subStage());
        EXPECT_EQ(stage.lv, stage.GetStageConf()->lv());
        EXPECT_EQ(stage.exp, c.exp);
        EXPECT_EQ(stage.completed, c.completed);
        EXPECT_EQ(stage.rewarded, c.rewarded);
        EXPECT_EQ(stage.finishAll, c.finishAll);
        EXPECT_EQ(recorder.CountOf("OnAchivStageLvUp:1"), c.lvUps);
        EXPECT_EQ(recorder.CountOf("OnAchivStageRewardCanGet:1"), c.experience >= 200 ? 1 : 0)
            << "once per rank, when the experience first reaches it";
    }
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
        const char* error;
    };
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
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","achieveDatas":{"saveDatas":[)"
                  R"({"id":1,"portId":"a1_1","current":5,"goal":10,"lv":1}]}})");
    Start();
    ASSERT_EQ(Data().achieveStageDatas.stageDatas.size(), 5u);
    for (const AchievementStageData& stage : Data().achieveStageDatas.stageDatas) {
        SCOPED_TRACE(stage.mainId);
        ASSERT_NE(stage.GetHandler(), nullptr);
        EXPECT_TRUE(stage.GetHandler()->IsListening());
        EXPECT_EQ(stage.GetStageConf()->id(), TDAchievementStageConfigTable::GetStartConfByType(stage.mainId)->id());
    }
    EXPECT_EQ(Stage(1).lstAchieves.size(), 3u);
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
    EXPECT_EQ(Log().Count(LogKind::kWarning), 4) << "one line per record";
    ExpectOnlyError(nullptr);
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(99), nullptr);
    EXPECT_EQ(Data().achieveDatas.GetAchieveRecorder(2), nullptr);
    EXPECT_EQ(Data().achieveStageDatas.GetAchieveRecorder(9), nullptr);
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 0);

    Kills(7);
    EXPECT_EQ(Line(kKillLine).current, 10) << "the rest loads and counts";
    EXPECT_EQ(Stage(1).GetAchieveRecorder(kKillLine)->current, 7) << "the missing stage lines were added";
    EXPECT_EQ(Data().achieveDatas.saveDatas[1].current, 7) << "the unbound record is left as saved";
    ASSERT_TRUE(Save());
    const std::string json = Json();
    for (const char* kept : {R"({"id":99,"portId":"","current":7,"goal":0,"completed":false,"rewarded":false,"lv":1)",
                             R"("id":98,)", R"({"mainId":9,)"}) {
        EXPECT_NE(json.find(kept), std::string::npos) << kept;
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
