#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/BigInteger.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/ui/BigIntToShortHelper.h"
#include "game/boot/GameComponents.h"
#include "game/boot/UIDataModule.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Fenmark::Game::BigIntToShortHelper;

// The short text of a coin count as the offline reward shows it. Target: under 1 us.
void BM_ShortNumberText(benchmark::State& state) {
    const Halvern::BigInteger number(static_cast<std::int64_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigIntToShortHelper::BigToShortString(number, " ", BigIntToShortHelper::ShortType::ShortLine));
    }
}
BENCHMARK(BM_ShortNumberText)->Arg(9'876)->Arg(12'345'678)->Arg(987'654'321'000'000)->Unit(benchmark::kNanosecond);

// A number beyond 64 bits goes through the big-integer division.
void BM_ShortNumberTextOfAHugeNumber(benchmark::State& state) {
    const Halvern::BigInteger number("25000000000000000000000000000000000000000");
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigIntToShortHelper::BigToShortString(number, " ", BigIntToShortHelper::ShortType::ShortLine));
    }
}
BENCHMARK(BM_ShortNumberTextOfAHugeNumber)->Unit(benchmark::kNanosecond);

// The shipped built-in resources, the game's components and the logo panel registered.
struct PanelWorld {
    PanelWorld() {
        Engine::LogSink::SetEcho(false);
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(FM_SOURCE_DIR "/data/Resources"));
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        Fenmark::Game::RegisterGameComponents(registry);
        Halvern::UIDataTable::ResetForTest();
        Fenmark::Game::UIDataModule::RegisterStaticPanel();
        // The same template kept once closed.
        Halvern::UIDataTable::AddPanelData(kCachedId, nullptr, "LogoPanel/LogoPanel", true, 1);
    }
    ~PanelWorld() {
        Halvern::UIDataTable::ResetForTest();
        Engine::Resources::SetProvider(nullptr);
    }
    // Opens the id and steps frames until it is shown.
    void Open(int id) {
        Halvern::UIMgr& mgr = *Halvern::UIMgr::S();
        mgr.OpenTopPanel(id);
        driver.RunUntil([&] {
            const Halvern::AbstractPanel* panel = mgr.FindPanel(id);
            return panel && panel->GetGameObject()->IsActiveInHierarchy();
        }, 10);
    }
    void Close(int id) {
        Halvern::UIMgr::S()->ClosePanelAsUIID(id);
        driver.StepFrames(2);
    }
    // One timed open; the close is left out of the timing.
    void OpenShown(benchmark::State& state, int id) {
        Open(id);
        state.PauseTiming();
        Close(id);
        state.ResumeTiming();
    }
    static constexpr int kCachedId = 900;
    Engine::HeadlessDriver driver;
};

// A registered panel opened with nothing cached: its template instantiated and woken.
// Target: under 5 ms.
void BM_OpenPanelCold(benchmark::State& state) {
    PanelWorld world;
    for (auto _ : state) world.OpenShown(state, static_cast<int>(Fenmark::Game::UIID::LogoPanel));
}
BENCHMARK(BM_OpenPanelCold)->Unit(benchmark::kMicrosecond);

// The same panel taken back from the cache. Target: under 0.5 ms.
void BM_OpenPanelFromCache(benchmark::State& state) {
    PanelWorld world;
    world.Open(PanelWorld::kCachedId);  // the first open fills the cache
    world.Close(PanelWorld::kCachedId);
    for (auto _ : state) world.OpenShown(state, PanelWorld::kCachedId);
}
BENCHMARK(BM_OpenPanelFromCache)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
