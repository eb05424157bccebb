// The whole game end to end, headless over the built package and the shipped tables, every
// layer installed over the platform stand-ins' default answers (target: under 60 s a run):
// from an empty data folder and a new device the boot waits for the permission and referrer
// answers (a campaign install) and the cash-reward sign-in; the first day through the panels
// (the bot following the whole tutorial: its first fights, a hero's level-up, a summon, the
// task page; then the first level won again, a hero levelled, a summon, the sign-in, a building unlocked and harvested three hours later, a daily task, a summon
// paid by a rewarded video, the first cash-out through the review and the payout form); then
// the game quits, starts again the next day and signs in for the second day.
#include "bench/HeroHomeWorld.h"

#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/setup/GameEndToEndRun.h"
#include "cash/standins/RichOXStandin.h"
#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Preferences.h"
#include "guide/core/GuideMgr.h"
#include "services/standins/StandinRecorder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace Fenmark::Game;
using Fenmark::Bench::HeroHomeWorld;

HeroHomeWorld& World() {
    static HeroHomeWorld* world = new HeroHomeWorld("end_to_end_bench", 0);  // kept to the end of the run
    return *world;
}

// The running game quits; a new device starts over an empty data folder on a Monday morning.
void NewDevice(HeroHomeWorld& world) {
    GameEndToEndRun::Restart(world.driver);
    RichOXStandin::ResetForTest();
    Halvern::StandinRecorder::Reset();
    namespace fs = std::filesystem;
    const fs::path folder(Engine::Application::GetPersistentDataPath());
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    Engine::Preferences::ReloadForTest();
    GameEndToEndRun::StartProcess();
    Engine::WallClock::SetNowForTest(Engine::DateTime(2026, 3, 2, 9, 0, 0).Ticks());
}

void BM_CampaignInstallsFirstDayCashOutAndNextDay(benchmark::State& state) {
    HeroHomeWorld& world = World();
    for (auto _ : state) {
        NewDevice(world);
        GameEndToEndRun run(world.driver);
        if (!run.BootToHome() || !run.Run(run.FirstDay(20261227))) {
            state.SkipWithError(("the first day: " + run.problem()).c_str());
            break;
        }
        if (!Halvern::GuideMgr::IsGuideFinish(4)) {
            state.SkipWithError("the tutorial's last guide was not finished");
            break;
        }
        if (!SmallPaymentCtl::IsTierPaid(1)) {
            state.SkipWithError("the first tier was not paid");
            break;
        }
        Engine::WallClock::AdvanceForTest(24 * 3600.0);
        GameEndToEndRun::Restart(world.driver);
        GameEndToEndRun next(world.driver);
        if (!next.BootToHome() || !next.loop().ToLevelMap() || !next.loop().SignIn() ||
            PlayerInfoMgr::data()->signInTimes != 2) {
            state.SkipWithError(("the next day: " + next.problem() + next.loop().problem()).c_str());
            break;
        }
    }
}
BENCHMARK(BM_CampaignInstallsFirstDayCashOutAndNextDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
