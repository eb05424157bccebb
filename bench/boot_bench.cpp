// The game's cold start: a fresh process that boots the game headless over the built package
// up to the first frame of the interactive home screen (the logo's showing time set to zero,
// a stored organic install so no referrer is waited for), against a fresh process that only
// starts the engine and steps one empty frame. Reports the wall time from the process start
// and the resident memory after the boot. Targets: boot under 0.25 s, resident under 64 MB.
//   boot_bench [benchmark flags]

#include "cash/setup/CashSetup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/core/UIID.h"
#include "guide/setup/GuideSetup.h"
#include "services/setup/ServicesSetup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
std::string s_SelfPath;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

bool IsHomeScreenUp() {
    const Halvern::UIMgr* uiMgr = Halvern::UIMgr::Find();
    const Halvern::AbstractPanel* panel = uiMgr ? uiMgr->FindPanel(Fenmark::Game::UIID::MainPanel) : nullptr;
    return panel != nullptr && panel->hasOpen();
}

// The child: boots (or only starts the engine), then prints "<frames> <resident kB>".
int RunChild(bool isGame, const char* package) {
    const char* argv[] = {s_SelfPath.c_str(), "--package", package};
    Engine::Application::Initialize(3, argv);
    Engine::ApplicationPackage::Initialize(3, argv);
    Halvern::Log::SetLevel(Halvern::LogLevel::Error);
    Engine::HeadlessDriver driver;
    int frames = 0;
    if (isGame) {
        if (!Engine::PackageResourceProvider::UseApplicationPackage()) return 1;
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        Fenmark::Game::RegisterGameComponents(registry);
        Fenmark::Game::InstallGuideLayer();
        Fenmark::Game::InstallServicesLayer();
        Fenmark::Game::InstallCashLayer();
        Engine::Preferences::SetString(Fenmark::Game::GameplayMgr::kAttributionPreference, "organic");
        Fenmark::Game::LogoPanel::SetShowTimeOverride(0.f);
        Fenmark::Game::GameScenes::RegisterAll();
        if (!Fenmark::Game::GameScenes::LoadFirstScene()) return 1;
        // Frames cost next to nothing headless: the table worker's real time decides.
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
        while (!IsHomeScreenUp() && Clock::now() < giveUp) {
            driver.Step();
            ++frames;
        }
        if (!IsHomeScreenUp()) return 1;
    } else {
        driver.Step();
        frames = 1;
    }
    std::printf("%d %ld\n", frames, ResidentKb());
    std::fflush(stdout);
    std::_Exit(0);  // the measure ends here; the teardown is not part of it
}

struct StartResult {
    double wallSeconds = -1;
    int frames = 0;
    long residentKb = 0;
};

StartResult MeasureStart(bool isGame) {
    StartResult result;
    int out[2];
    if (pipe(out) != 0) return result;
    const std::string dataDir = std::filesystem::temp_directory_path() / ("fenmark-boot-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("FENMARK_DATA_DIR", dataDir.c_str(), 1);
        execl(s_SelfPath.c_str(), s_SelfPath.c_str(), isGame ? "--boot-child" : "--engine-child", FM_BENCH_PACKAGE,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[128] = {};
    const ssize_t got = read(out[0], buffer, sizeof(buffer) - 1);
    const Clock::time_point end = Clock::now();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(dataDir);
    if (got <= 0 || std::sscanf(buffer, "%d %ld", &result.frames, &result.residentKb) != 2) return result;
    result.wallSeconds = std::chrono::duration<double>(end - start).count();
    return result;
}

void Report(benchmark::State& state, bool isGame) {
    StartResult last;
    for (auto _ : state) {
        last = MeasureStart(isGame);
        if (last.wallSeconds < 0) {
            state.SkipWithError("the start-up process failed");
            break;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["frames"] = last.frames;
    state.counters["resident_MB"] = static_cast<double>(last.residentKb) / 1024.0;
}

// From the process start to the first frame of the interactive home screen.
void BM_GameColdStartToHome(benchmark::State& state) { Report(state, true); }
BENCHMARK(BM_GameColdStartToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The engine's own empty start: a process that starts the headless engine and steps a frame.
void BM_EngineEmptyStart(benchmark::State& state) { Report(state, false); }
BENCHMARK(BM_EngineEmptyStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    s_SelfPath = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 3 && std::strcmp(argv[1], "--boot-child") == 0) return RunChild(true, argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--engine-child") == 0) return RunChild(false, argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
