/*
 * Runs daily tasks from the draw out of the table to the claim of the reward. Reports travel
 * through the global event system as OnTaskTrigger, so a task counts one only after it has been
 * bound and started. Results are read from the task's own fields and from the events it sends,
 * which a recorder collects in order. The first tests build a task list of their own, while the
 * last two work on the list inside the loaded save, which listens after a start, a reload or a
 * daily reset.
 */
#include "game/save/DailyTaskDatas.h"

#include "engine/base/Log.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "tests/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
using Engine::Value;
using Halvern::EventParam;

// The fixture table's rows offered at level 90 only (no save reaches it): 20 kills monster 7
// (Specific, goal 3), 21 gains coins (Random, goal 5), 22 kills any monster (None, goal 5,
// its Param 7 unused), 23 clears block kind 2 (Specific, goal 10). Row 24 is closed and row
// 25 is offered at level 91.
constexpr int kLevel = 90;

// Every task event in the order it was sent, the analytics events among them.
class TaskEventRecorder : public Halvern::IAnalyticsHook {
public:
    // The event system and the analytics hook both refer to this object from here on, so it must
    // be made after any set-up whose events should stay out of the lists.
    TaskEventRecorder() {
        for (EventID id : Recorded()) Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &TaskEventRecorder::On));
        Halvern::ServiceHooks::SetAnalytics(this);
    }
    // The hook is set back to null and not to an earlier one, so two recorders must not be alive
    // together: the first to go would end the other's analytics. UnRegister gets a newly built
    // handler, which has to match by object and method.
    ~TaskEventRecorder() override {
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        for (EventID id : Recorded()) Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &TaskEventRecorder::On));
    }
    // A copy would never have registered, yet its destructor would clear the hook of the original.
    TaskEventRecorder(const TaskEventRecorder&) = delete;
    TaskEventRecorder& operator=(const TaskEventRecorder&) = delete;

    // Analytics share the list with the events, so a test can check that "Missionrewards:21" comes
    // after "OnTaskRewardVerified".
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        sent.push_back(eventName + ":" + tag);
    }
    // The tasks named by EventID::OnTaskChecked, by id.
    std::vector<int> checked;
    // An entry is the event's name with each argument after a colon, such as
    // "OnTaskRedPoint:True". OnTaskChecked is kept out, so the expected sequences need not list
    // it.
    std::vector<std::string> sent;

private:
    // Constructor and destructor both walk this list, which keeps registering and unregistering in
    // balance when an event is added.
    static std::vector<EventID> Recorded() {
        return {EventID::OnTaskChecked,       EventID::OnTaskRedPoint,       EventID::OnRefreshBottomMenuRedPoint,
                EventID::OnTaskRefreshSort,   EventID::OnTaskRewardVerified, EventID::OnTaskRewardGet};
    }
    void On(int key, const EventParam& args) {
        const auto id = static_cast<EventID>(key);
        if (id == EventID::OnTaskChecked) {
            const auto task = args.empty() ? nullptr : args[0].GetShared<DailyTaskData>();
            // An event without a task is noted as -1, so it shows up as a wrong id instead of
            // being lost.
            checked.push_back(task ? task->id : -1);
            return;
        }
        std::string text = Engine::EnumName(id);
        for (const Value& v : args) text += ":" + v.ToString();
        sent.push_back(text);
    }
};

class DailyTaskTest : public SaveFixture {
protected:
    // The day's tasks of a level, bound and counting.
    static void StartDay(DailyTaskDatas& tasks, int level) {
        // The order matters: the rows are drawn, then bound to their table data, then set
        // listening. A draw alone leaves the goals at 0, as the test of InitAll shows.
        tasks.ResetTask(level);
        tasks.RefreshDataMap();
        tasks.StartTasks();
    }
    // The tests read the tasks as soon as this returns, so they rely on Send reaching the
    // listeners before it comes back.
    static void Report(const EventParam& args) { Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, args); }
    static std::vector<int> Ids(const DailyTaskDatas& tasks) {
        std::vector<int> ids;
        for (const DailyTaskData& task : tasks.lstTasks) ids.push_back(task.id);
        return ids;
    }
};

TEST_F(DailyTaskTest, TheDayDrawsTheOpenRowsOfTheLevelInTableOrder) {
    // Levels 90 and 91 are neighbours that share no row, so the pair catches a range check that is
    // off by one at either end.
    const struct {
        int level;
        std::vector<int> ids;
    } cases[] = {
        {0, {}},  // below every row's lowest level
        {kLevel, {20, 21, 22, 23}},  // row 24 is closed
        {91, {25}},  // a one-level range
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DailyTaskDatas tasks;
        tasks.InitAll(c.level);
        EXPECT_EQ(Ids(tasks), c.ids);
        for (const DailyTaskData& task : tasks.lstTasks) EXPECT_EQ(task.goal, 0) << "not bound yet";
    }
}

// One report reaching one started task: what the task counts under the kind, sub-type and
// parameter rules.
TEST_F(DailyTaskTest, ATaskCountsTheReportsOfItsKindByItsSubTypeAndParameter) {
    const Value specific(Enum_TaskSubType::Specific);
    const Value random(Enum_TaskSubType::Random);
    // A report holds the kind, the count, the sub-type marker and the parameter, in that order, as
    // values or as text. A missing count adds 1, as in "none, the kind only". The text report with
    // "2" and "7" adds 2 to task 20, whose target is monster 7.
    const struct {
        const char* name;
        int task;
        EventParam report;
        int current;
        bool completed;
        // A check means that the report was accepted, not that progress moved: a count of 0 is
        // still checked, while a count that is no number is not.
        bool checked;  // EventID::OnTaskChecked was sent for the task
        // nullptr expects no error. A report for another target is dropped silently; a Specific
        // marker without its parameter is logged.
        const char* error;
    } cases[] = {
        {"specific, its target", 20, {Value(Enum_TaskType::CheckHitMonster), 1, specific, 7}, 1, false, true, nullptr},
        {"specific, the target as text", 20, {Value("CheckHitMonster"), Value("2"), Value("Specific"), Value("7")}, 2, false, true, nullptr},
        {"specific, another target", 20, {Value(Enum_TaskType::CheckHitMonster), 1, specific, 8}, 0, false, false, nullptr},
        {"specific, no marker", 20, {Value(Enum_TaskType::CheckHitMonster), 1}, 0, false, false, nullptr},
        {"specific, another marker", 20, {Value(Enum_TaskType::CheckHitMonster), 1, random, 7}, 0, false, false, nullptr},
        {"specific, the parameter missing", 20, {Value(Enum_TaskType::CheckHitMonster), 1, specific}, 0, false, false,
         "缺少要完成的任务CheckHitMonster-Specific所需要指定的Param，请检查代码"},
        {"specific, reaching the goal", 20, {Value(Enum_TaskType::CheckHitMonster), 3, specific, 7}, 3, true, true, nullptr},
        {"none, any target", 22, {Value(Enum_TaskType::CheckHitMonster), 1, specific, 99}, 1, false, true, nullptr},
        {"none, the kind only", 22, {Value(Enum_TaskType::CheckHitMonster)}, 1, false, true, nullptr},
        {"none, another kind", 22, {Value(Enum_TaskType::CheckHitSpecificTypeMonster), 1, specific, 7}, 0, false, false, nullptr},
        {"random, a count", 21, {Value(Enum_TaskType::CheckGetCoin), 4}, 4, false, true, nullptr},
        {"overshooting the goal", 21, {Value(Enum_TaskType::CheckGetCoin), 7}, 7, true, true, nullptr},
        {"a count of 0", 21, {Value(Enum_TaskType::CheckGetCoin), 0}, 0, false, true, nullptr},
        {"a negative count", 21, {Value(Enum_TaskType::CheckGetCoin), -3}, -3, false, true, nullptr},
        {"a count that is no number", 21, {Value(Enum_TaskType::CheckGetCoin), Value("lots")}, 0, false, false, nullptr},
        {"blocks of its kind", 23, {Value(Enum_TaskType::CheckClearBlock), 6, specific, 2}, 6, false, true, nullptr},
        {"blocks of another kind", 23, {Value(Enum_TaskType::CheckClearBlock), 6, specific, 3}, 0, false, false, nullptr},
        {"an empty report", 21, {}, 0, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyTaskDatas tasks;
        StartDay(tasks, kLevel);
        // Cleared after the set-up, so the error check below sees only what the report logged.
        Log().Clear();
        TaskEventRecorder recorder;
        Report(c.report);
        const DailyTaskData& task = *tasks.GetTask(c.task);
        EXPECT_EQ(task.current, c.current);
        EXPECT_EQ(task.completed, c.completed);
        // Counted for the watched task alone, because one report can reach several: a kill of
        // monster 7 is checked by task 20 and by task 22.
        const int timesChecked = static_cast<int>(std::count(recorder.checked.begin(), recorder.checked.end(), c.task));
        EXPECT_EQ(timesChecked, c.checked ? 1 : 0);
        ExpectOnlyError(c.error);
    }
}

// Completion announces the reward, stops the task listening and re-sorts the list; the claim
// sends its four events, then the analytics event.
TEST_F(DailyTaskTest, CompletionAndClaimSendTheirEventsInOrder) {
    DailyTaskDatas tasks;
    StartDay(tasks, kLevel);
    DailyTaskData& coins = *tasks.GetTask(21);
    TaskEventRecorder recorder;
    EXPECT_FALSE(coins.GetReward()) << "not completed";
    EXPECT_FALSE(coins.rewarded);
    EXPECT_TRUE(recorder.sent.empty());

    // The goal is 5, so this single report completes the task exactly.
    Report({Value(Enum_TaskType::CheckGetCoin), 5});
    EXPECT_TRUE(coins.CanReward());
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint:True", "OnRefreshBottomMenuRedPoint:Task",
                                                       "OnTaskRefreshSort"}));
    recorder.sent.clear();
    // A task still listening would reach 10 here and announce its reward a second time.
    Report({Value(Enum_TaskType::CheckGetCoin), 5});
    EXPECT_EQ(coins.current, 5) << "no longer listening";
    EXPECT_TRUE(recorder.sent.empty()) << "completed once";

    EXPECT_TRUE(coins.GetReward());
    EXPECT_TRUE(coins.rewarded);
    EXPECT_FALSE(coins.CanReward());
    // OnTaskRedPoint carries True at completion but no argument at the claim.
    EXPECT_EQ(recorder.sent, (std::vector<std::string>{"OnTaskRedPoint", "OnRefreshBottomMenuRedPoint:Task",
                                                       "OnTaskRefreshSort", "OnTaskRewardVerified",
                                                       "Missionrewards:21"}));
    recorder.sent.clear();
    // The request names the task as "t21", where the analytics tag is the plain id 21. It is sent
    // although the reward has already been claimed.
    coins.RequestReward();
    EXPECT_EQ(recorder.sent, std::vector<std::string>{"OnTaskRewardGet:t21"});
}

// The day changes while the game runs: the new tasks count the next report at once, the
// replaced ones nothing more.
TEST_F(DailyTaskTest, TheDailyRedrawAcrossAMovedDateCountsOnlyTheNewTasks) {
    Start();
    Log().Clear();  // the new player's line
    GameData& data = Data();
    ASSERT_EQ(data.taskDatas.lstTasks[0].id, 1);  // CheckSign, goal 5
    Report({Value(Enum_TaskType::CheckSign)});
    Report({Value(Enum_TaskType::CheckSign)});
    EXPECT_EQ(data.taskDatas.GetTask(1)->current, 2);
    DailyTaskData oldSign = data.taskDatas.lstTasks[0];  // a copy carries no listener

    MoveDays(1);
    // Moving the clock changes no task by itself; the redraw happens when the reset is asked for
    // and finds a later day.
    data.ResetDailyParams();
    EXPECT_EQ(data.lastDailyResetDay, "2024-03-11");
    // The task is looked up again for each check, since a pointer from before the redraw need not
    // lead to a listed task.
    ASSERT_NE(data.taskDatas.GetTask(1), nullptr);
    EXPECT_EQ(data.taskDatas.GetTask(1)->current, 0) << "drawn afresh";
    EXPECT_EQ(data.taskDatas.GetTask(1)->goal, 5) << "bound at once";
    // Made after the reset, so a replaced task that was still registered would add a second 1 to
    // the checked ids.
    TaskEventRecorder recorder;
    Report({Value(Enum_TaskType::CheckSign)});
    EXPECT_EQ(data.taskDatas.GetTask(1)->current, 1);
    EXPECT_EQ(oldSign.current, 2);
    EXPECT_EQ(recorder.checked, std::vector<int>{1}) << "one task listens, once";
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);

    // After a reload the saved progress counts on.
    ASSERT_TRUE(Save());
    Restart();
    // Progress was saved at 1, so one report must give 2: a task that no longer listens would stay
    // at 1, and one listening twice would reach 3.
    Report({Value(Enum_TaskType::CheckSign)});
    EXPECT_EQ(Data().taskDatas.GetTask(1)->current, 2);
}

// A saved task whose row left the table is dropped with one warning; the others load,
// follow their rows and count.
TEST_F(DailyTaskTest, ASavedTaskWithoutItsRowIsSkippedAndTheRestCount) {
    Kill();
    // The reset day is the fixture's current day, so the load runs no reset that would redraw
    // these tasks. Task 1 is stored with a goal and a port id that differ from its row, to show
    // which side wins.
    WriteSaveText(R"({"lastDailyResetDay":"2024-03-10","currentLevel":3,"taskDatas":{"lstTasks":[)"
                  R"({"id":1,"portId":"old","current":4,"goal":9},)"
                  R"({"id":77,"current":2,"goal":3},)"
                  R"({"id":7,"current":1,"goal":35,"completed":true}]}})");
    Log().Clear();
    Start();
    EXPECT_EQ(Ids(Data().taskDatas), (std::vector<int>{1, 7}));
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "task 77"));
    ExpectOnlyError(nullptr);
    const DailyTaskData& sign = *Data().taskDatas.GetTask(1);
    EXPECT_EQ(sign.goal, 5) << "the goal follows the table";
    EXPECT_EQ(sign.portId, "t1");
    EXPECT_EQ(sign.current, 4);
    // The completed flag is taken from the save as it stands, although the stored progress is only
    // 1.
    EXPECT_EQ(Data().taskDatas.GetTask(7)->GetHandler(), nullptr) << "completed before it was bound";
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 1) << "task 7 waits to be claimed";

    // Progress goes from 4 to 5, which completes the task under the table's goal of 5 but would
    // not under the saved goal of 9.
    Report({Value(Enum_TaskType::CheckSign)});
    EXPECT_TRUE(Data().taskDatas.GetTask(1)->completed);
    EXPECT_EQ(Data().GetMissionTotalCanGetRewardNum(), 2);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
