// A new player's first day end to end, headless over the built package and the shipped
// tables (target: under 30 s a run): from an empty data folder the game boots to its home
// screen (first guide recorded finished), the level map; the first level entered from its
// button and won by the bot with its coin box and result; a hero levelled, a summon, the
// sign-in, a homeland building unlocked and harvested three hours later, the sign-in task
// claimed; then the game quits, starts again the next morning and signs in for the second day.
#include "bench/HeroHomeWorld.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "framework/data/DataRecord.h"
#include "framework/data/DataRecord_Default.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/MetaLoopRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using namespace Fenmark::Game;
using Fenmark::Bench::HeroHomeWorld;

HeroHomeWorld& World() {
    static HeroHomeWorld* world = new HeroHomeWorld("meta_loop_bench", 0);  // kept to the end of the run
    return *world;
}

bool IsGuideFinish(int id) { return Halvern::DataRecord::S().GetBool(Engine::Format("guide_{0}", id), false); }

// The data folder emptied, the first guide recorded finished, the clock on a Monday morning.
void EmptyFolder() {
    namespace fs = std::filesystem;
    const fs::path folder(Engine::Application::GetPersistentDataPath());
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    Engine::Preferences::ReloadForTest();
    auto record = std::make_unique<Halvern::DataRecord_Default>();
    record->Init();
    Halvern::DataRecord::SetInstance(std::move(record));
    Halvern::DataRecord::S().SetBool("guide_1", true);
    Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
    Engine::WallClock::SetNowForTest(Engine::DateTime(2026, 3, 2, 9, 0, 0).Ticks());
}

// The running game quits and starts again (over an empty folder when asked) to its home screen.
bool StartGame(HeroHomeWorld& world, bool isNewPlayer) {
    MetaLoopRun::Restart(world.driver);
    if (isNewPlayer) EmptyFolder();
    GameBootHooks::Get().isGuideFinish = IsGuideFinish;
    if (!GameScenes::LoadFirstScene()) return false;
    // The boot reads its tables on worker threads: frames run until they are in.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!HeroHomeWorld::IsHomeUp() && std::chrono::steady_clock::now() < giveUp) world.driver.Step();
    return HeroHomeWorld::IsHomeUp();
}

void BM_NewPlayersFirstDayAndNextMorning(benchmark::State& state) {
    HeroHomeWorld& world = World();
    for (auto _ : state) {
        if (!StartGame(world, true)) {
            state.SkipWithError("the home screen did not come up");
            break;
        }
        MetaLoopRun run(world.driver);
        const bool isFirstDay = run.ToLevelMap() && run.WinFirstLevel(20261227) && run.LevelUpHero() && run.Summon() &&
                                run.SignIn() && run.UnlockBuilding() &&
                                (Engine::WallClock::AdvanceForTest(3 * 3600.0), run.Harvest()) && run.ClaimTask();
        if (!isFirstDay) {
            state.SkipWithError(run.problem().c_str());
            break;
        }
        Engine::WallClock::AdvanceForTest(24 * 3600.0);
        if (!StartGame(world, false)) {
            state.SkipWithError("the home screen did not come up the next morning");
            break;
        }
        if (!run.ToLevelMap() || !run.SignIn() || PlayerInfoMgr::data()->signInTimes != 2) {
            state.SkipWithError(("the next morning's sign-in: " + run.problem()).c_str());
            break;
        }
    }
}
BENCHMARK(BM_NewPlayersFirstDayAndNextMorning)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
