// The home screen's hub: the game booted headless over the built package to its home screen,
// then (1) the top bar, the bottom menu bar and the middle hub opened together from the panel
// registry and every frame until all three are open (the closes are left out; target: under
// 10 ms), and (2) one frame with the three open (target: under 0.1 ms).
#include "bench/HeroHomeWorld.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Fenmark::Game;

constexpr UIID kBars[] = {UIID::TopBarPanel, UIID::MenuBarPanel, UIID::MiddleUIPanel};

bool IsOpen(UIID id) {
    const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
    return panel && panel->hasOpen();
}

bool AreBarsOpen() { return IsOpen(kBars[0]) && IsOpen(kBars[1]) && IsOpen(kBars[2]); }

// The game booted to its home screen over the package, in a data folder of its own.
class HubWorld {
    Fenmark::Bench::HeroHomeWorld m_Home{"game_hub_bench", 0};  // the shipped heroes

public:
    Engine::HeadlessDriver& driver = m_Home.driver;

    HubWorld() { driver.StepFrames(30); }

    // Opens the three bars as the level map does; the frames it took, or -1.
    int OpenBars() {
        Halvern::UIMgr* ui = Halvern::UIMgr::Find();
        ui->OpenTopPanel(UIID::TopBarPanel);
        ui->OpenTopPanel(UIID::MenuBarPanel);
        ui->OpenPanel(UIID::MiddleUIPanel);
        int frames = 0;
        while (!AreBarsOpen() && frames < 200) {
            driver.Step();
            ++frames;
        }
        return AreBarsOpen() ? frames : -1;
    }
    void CloseBars() {
        for (UIID id : kBars) Halvern::UIMgr::Find()->ClosePanelAsUIID(id);
        driver.StepFrames(3);
    }
};

HubWorld& World() {
    static HubWorld world;  // one boot for the whole run
    return world;
}

void BM_OpenTheThreeBars(benchmark::State& state) {
    HubWorld& world = World();
    int frames = 0;
    for (auto _ : state) {
        frames = world.OpenBars();
        if (frames < 0) {
            state.SkipWithError("the bars did not open");
            break;
        }
        state.PauseTiming();
        world.CloseBars();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenTheThreeBars)->Unit(benchmark::kMillisecond);

void BM_FrameWithTheHubOpen(benchmark::State& state) {
    HubWorld& world = World();
    if (world.OpenBars() < 0) {
        state.SkipWithError("the bars did not open");
        return;
    }
    world.driver.StepFrames(60);  // the entrance animations end
    for (auto _ : state) world.driver.Step();
    world.CloseBars();
}
BENCHMARK(BM_FrameWithTheHubOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
