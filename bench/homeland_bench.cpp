// The homeland screen of a booted game (headless, over the built package and the shipped
// tables, at its home screen) with all seven buildings unlocked and one upgrading. Timed: the
// screen opened from the panel registry until its seven items are built and drawn (target:
// under 10 ms; the close is left out), and one second's tick of the open screen, the build
// check and the production step that its two timers send, through every building's handler,
// item and the open settings bar (target: under 50 us).
#include "bench/HeroHomeWorld.h"

#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/meta/HomelandPanel.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Fenmark::Game;
using Fenmark::Bench::HeroHomeWorld;

HomelandPanel* Panel() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    auto* panel = ui ? dynamic_cast<HomelandPanel*>(ui->FindPanel(UIID::HomelandPanel)) : nullptr;
    return panel && panel->hasOpen() ? panel : nullptr;
}

HeroHomeWorld& World() {
    static HeroHomeWorld* world = [] {
        auto* w = new HeroHomeWorld("homeland_bench", 15);  // kept to the end of the run, never torn down
        GameData* game = PlayerInfoMgr::data();
        game->currentLevel = 30;
        game->currencyData.maxCoin = game->currencyData.coin = 10000000;
        game->materialData.maxOreNum = game->materialData.oreNum = 100000;
        HomelandDatas& homeland = game->homelandDatas;
        for (HomelandData& building : homeland.saveDatas) building.Unlock();
        homeland.GetData("main_build")->AddLevel(5);
        for (HomelandData& building : homeland.saveDatas) {
            if (building.type != "main_build") building.AddLevel(2);
        }
        if (!homeland.AddBuildList("ore_pond")) w->Fail("the ore pond's upgrade does not start");
        return w;
    }();
    return *world;
}

void BM_HomelandPanelOpenedWithSevenBuildings(benchmark::State& state) {
    HeroHomeWorld& world = World();
    int frames = 0;
    for (auto _ : state) {
        Halvern::UIMgr::Find()->OpenPanel(UIID::HomelandPanel);
        frames = 0;
        while ((Panel() == nullptr || Panel()->BuildingCount() != 7) && frames < 60) {
            world.driver.Step();
            ++frames;
        }
        if (Panel() == nullptr || Panel()->BuildingCount() != 7) {
            state.SkipWithError("the homeland did not open with its seven buildings");
            break;
        }
        state.PauseTiming();
        Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::HomelandPanel);
        world.driver.StepFrames(5);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HomelandPanelOpenedWithSevenBuildings)->Unit(benchmark::kMillisecond);

void BM_HomelandOneSecondTick(benchmark::State& state) {
    HeroHomeWorld& world = World();
    Halvern::UIMgr::Find()->OpenPanel(UIID::HomelandPanel);
    world.driver.StepFrames(20);
    if (Panel() == nullptr) {
        state.SkipWithError("the homeland did not open");
        return;
    }
    // The settings bar open over the upgrading building, as while a player watches it.
    Halvern::EventSystem::S().Send(EventID::OnShowBuildingSetting, {Engine::Value(std::string("ore_pond")), Engine::Value(1)});
    for (auto _ : state) {
        Halvern::EventSystem::S().Send(EventID::OnStartBuild);
        Halvern::EventSystem::S().Send(EventID::OnProduceSourceOnline);
    }
    Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::HomelandPanel);
    world.driver.StepFrames(5);
}
BENCHMARK(BM_HomelandOneSecondTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
