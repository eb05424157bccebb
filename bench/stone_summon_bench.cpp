// The hero summon of a player who owns all of a 100-hero table (the shipped first hero under
// ids 1 to 100, elements in turn): the game booted headless over the built package to its home
// screen. Timed: one ten summon (the price spent, ten draws over the whole table, each turned
// into awakening items; target under 50 us), and the result panel opened with ten cards until
// every card is made (target under 5 ms; the close is left out).
#include "bench/HeroHomeWorld.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/meta/StoneNormalCtrller.h"
#include "game/meta/StoneSummonFinishPanel.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Fenmark::Game;

constexpr int kHeroes = 100;

StoneSummonFinishPanel* Panel() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? dynamic_cast<StoneSummonFinishPanel*>(ui->FindPanel(UIID::StoneSummonFinishPanel)) : nullptr;
}

bool IsBuilt() {
    const StoneSummonFinishPanel* panel = Panel();
    return panel && panel->hasOpen() && panel->items().size() == StoneNormalCtrller::kTenCount;
}

// Every hero owned: each draw takes the whole table and turns its hero into items.
Fenmark::Bench::HeroHomeWorld& World() {
    static Fenmark::Bench::HeroHomeWorld world("stone_summon_bench", kHeroes);  // one boot for the whole run
    return world;
}

void BM_TenSummonOver100Heroes(benchmark::State& state) {
    World();
    GameData& game = *PlayerInfoMgr::data();
    Halvern::RandomHelper::seed = 1234;
    std::size_t drawn = 0;
    for (auto _ : state) {
        game.currencyData.diamond = 100000;
        const auto entries = StoneNormalCtrller::SummonTen(game, false);
        drawn = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    if (drawn != StoneNormalCtrller::kTenCount) state.SkipWithError("the ten summon drew nothing");
}
BENCHMARK(BM_TenSummonOver100Heroes)->Unit(benchmark::kMicrosecond);

void BM_ResultPanelWithTenCards(benchmark::State& state) {
    Fenmark::Bench::HeroHomeWorld& world = World();
    auto result = std::make_shared<StoneNormalCtrller::SummonResult>();
    for (int i = 0; i < StoneNormalCtrller::kTenCount; ++i) result->entries.push_back({i * 7 + 1, i % 3 == 0});
    int frames = 0;
    for (auto _ : state) {
        Halvern::UIMgr::Find()->OpenTopPanel(UIID::StoneSummonFinishPanel, nullptr,
                                             {Engine::Value(result), Engine::Value(false)});
        int built = 0;
        while (!IsBuilt() && built < 200) {
            world.driver.Step();
            ++built;
        }
        if (!IsBuilt()) {
            state.SkipWithError("the result panel was not built");
            break;
        }
        frames = built;
        state.PauseTiming();
        Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::StoneSummonFinishPanel);
        world.driver.StepFrames(3);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ResultPanelWithTenCards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
