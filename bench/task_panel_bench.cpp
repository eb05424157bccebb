// The daily tasks over the booted game with a task table of 30 rows, all drawn for the day:
// (1) one task report delivered to the 30 listening tasks (target: under 10 us), and (2) the
// task panel opened with its 30 rows, every frame until it is open (target: under 5 ms).
#include "bench/HeroHomeWorld.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/Enum_TaskType.h"
#include "game/tables/TDTaskConfigTable.h"
#include "tests/framework/data/TableTestSupport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Fenmark::Game;

constexpr int kTasks = 30;

// Thirty clearing tasks open at every level, with goals no report reaches.
std::string TaskTable() {
    std::string text = "Tasks\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
                       "int\tstring\tstring\tstring\tstring\tint\tint\tstring\tint\tint\tint\tint\tint\tstring\tstring\tstring\n"
                       "Id\tTitle\tDes\tHandler\tSubType\tParam\tQuestGoal\tReward\tLvMin\tLvMax\tOpen\tOrder1\tOrder2\tServerId\t"
                       "GoHandler\tGoParams\n";
    for (int id = 1; id <= kTasks; ++id) {
        text += std::to_string(id) + "\ttask_title_3\ttask_des_3\tCheckClearBlock\tNone\t0\t2000000000\t103=200|104=5\t1\t9999\t1\t" +
                std::to_string(id % 7) + "\t" + std::to_string(id) + "\td" + std::to_string(id) +
                "\tTaskGoHandler_SwitchMenu\tChapter\n";
    }
    return text;
}

struct TaskWorld {
    TaskWorld() : home("task_panel_bench", 10) {
        const Halvern::TableBytes bytes = Halvern::TableTesting::Bytes(TaskTable());
        if (!TDTaskConfigTable::Parse(&bytes)) home.Fail("the task table does not read");
        GameData* data = PlayerInfoMgr::data();
        data->taskDatas.ResetTask(1);
        if (static_cast<int>(data->taskDatas.lstTasks.size()) != kTasks) home.Fail("the day did not draw 30 tasks");
    }
    bool IsTaskPanelOpen() const {
        const Halvern::AbstractPanel* panel = Halvern::UIMgr::Find()->FindPanel(UIID::TaskPanel);
        return panel && panel->hasOpen();
    }
    Fenmark::Bench::HeroHomeWorld home;
};

TaskWorld& World() {
    static TaskWorld world;  // one boot for the whole run
    return world;
}

void BM_OneReportToThirtyTasks(benchmark::State& state) {
    (void)World();
    const Halvern::EventParam report{Enum_TaskType::CheckClearBlock, 1};
    for (auto _ : state) Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, report);
    state.counters["tasks"] = kTasks;
}
BENCHMARK(BM_OneReportToThirtyTasks)->Unit(benchmark::kMicrosecond);

void BM_OpenTheTaskPanelWithThirtyRows(benchmark::State& state) {
    TaskWorld& world = World();
    int frames = 0;
    for (auto _ : state) {
        Halvern::UIMgr::Find()->OpenPanel(UIID::TaskPanel);
        frames = 0;
        while (!world.IsTaskPanelOpen() && frames < 200) {
            world.home.driver.Step();
            ++frames;
        }
        if (!world.IsTaskPanelOpen()) {
            state.SkipWithError("the task panel did not open");
            break;
        }
        state.PauseTiming();
        Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::TaskPanel);
        world.home.driver.StepFrames(3);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenTheTaskPanelWithThirtyRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
