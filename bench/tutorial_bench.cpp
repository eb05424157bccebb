// The tutorial's speed targets, over the game booted headless from the built package in a
// fresh data folder (a new player): one activation of a shipped tutorial step (a forced tap
// with its highlight and words on the home screen's Play button: the commands made from the
// table's cells and started; under 1 ms), and the whole tutorial played by the player bot
// from the home screen: guide 1 to the level map's bars (the intro story, the first fight, the
// map's steps and the next level), then the heroes, summon and task guides on the map (under
// 20 s).
//   tutorial_bench [benchmark flags]
#include "bench/HeroHomeWorld.h"
#include "engine/scene/Time.h"
#include "game/boot/MetaLoopRun.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/GuideStep.h"
#include "guide/setup/GuideSetup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Fenmark;

constexpr int kPlayStepId = 106;  // the home screen's Play, forced (highlight, forced tap, words)

Bench::HeroHomeWorld& World() {
    static Bench::HeroHomeWorld* s_World = [] {
        Game::InstallGuideLayer();
        return new Bench::HeroHomeWorld("tutorial_bench", 0);  // never destroyed: see battle_flow_bench
    }();
    return *s_World;
}

bool IsHubUp() {
    const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    for (Game::UIID id : {Game::UIID::TopBarPanel, Game::UIID::MenuBarPanel, Game::UIID::MiddleUIPanel}) {
        const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
        if (!panel || !panel->hasOpen()) return false;
    }
    return true;
}

void BM_TutorialStepActivation(benchmark::State& state) {
    Bench::HeroHomeWorld& world = World();
    for (auto _ : state) {
        state.PauseTiming();
        auto step = std::make_unique<Halvern::GuideStep>(kPlayStepId);
        state.ResumeTiming();
        const bool isActive = step->ActiveSelf();
        state.PauseTiming();
        if (!isActive || step->commands().empty()) {
            state.SkipWithError("the step did not activate");
            return;
        }
        step->Finish();
        world.driver.Step();  // the words and the mask close
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TutorialStepActivation)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Runs after the activations, on the same fresh install: guide 1 is still to play.
void BM_TutorialPlayedHeadless(benchmark::State& state) {
    Bench::HeroHomeWorld& world = World();
    for (auto _ : state) {
        if (Halvern::GuideMgr::IsGuideFinish(1)) {
            state.SkipWithError("guide 1 was already finished");
            return;
        }
        const int before = Engine::Time::GetFrameCount();
        Game::MetaLoopRun run(world.driver);
        // The tests' seed: a first fight whose hero skill charges in time.
        if (!run.FollowTutorial(8)) {
            state.SkipWithError(("the bot did not finish the tutorial: " + run.problem()).c_str());
            return;
        }
        for (int guideId = 1; guideId <= 4; ++guideId) {
            if (!Halvern::GuideMgr::IsGuideFinish(guideId) || !IsHubUp()) {
                state.SkipWithError("a guide was left unfinished");
                return;
            }
        }
        state.counters["frames"] = Engine::Time::GetFrameCount() - before;
    }
}
BENCHMARK(BM_TutorialPlayedHeadless)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
