// The home screen's hub: the game booted headless over the built package to its home screen,
// then (1) the top bar, the bottom menu bar and the middle hub opened together from the panel
// registry and every frame until all three are open (the closes are left out; target: under
// 10 ms), and (2) one frame with the three open (target: under 0.1 ms).
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/Log.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/core/UIID.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Fenmark::Game;
using Clock = std::chrono::steady_clock;

constexpr UIID kBars[] = {UIID::TopBarPanel, UIID::MenuBarPanel, UIID::MiddleUIPanel};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "game_hub_bench: %s\n", what);
    std::exit(1);
}

bool IsOpen(UIID id) {
    const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(id) : nullptr;
    return panel && panel->hasOpen();
}

bool AreBarsOpen() { return IsOpen(kBars[0]) && IsOpen(kBars[1]) && IsOpen(kBars[2]); }

// The game booted to its home screen over the package, in a data folder of its own.
class HubWorld {
public:
    HubWorld() {
        m_Folder = fs::temp_directory_path() / ("fenmark-hub-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_Folder);
        const std::string dataDir = (m_Folder / "data").string();
        const char* argv[] = {"game_hub_bench", "--package", FM_BENCH_PACKAGE, "--data-dir", dataDir.c_str()};
        Engine::Application::Initialize(5, argv);
        Engine::ApplicationPackage::Initialize(5, argv);
        Engine::LogSink::SetEcho(false);
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        if (!Engine::PackageResourceProvider::UseApplicationPackage()) Fail("no package");
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        RegisterGameComponents(registry);
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        LogoPanel::SetShowTimeOverride(0.f);
        GameScenes::RegisterAll();
        if (!GameScenes::LoadFirstScene()) Fail("the first scene does not load");
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
        while (!IsOpen(UIID::MainPanel) && Clock::now() < giveUp) driver.Step();
        if (!IsOpen(UIID::MainPanel)) Fail("the home screen did not come up");
        driver.StepFrames(30);
    }
    ~HubWorld() {
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    HubWorld(const HubWorld&) = delete;
    HubWorld& operator=(const HubWorld&) = delete;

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

    Engine::HeadlessDriver driver;

private:
    fs::path m_Folder;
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
