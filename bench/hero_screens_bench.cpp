// The hero info panel and the reward popup of a booted game (headless, over the built
// package and the shipped tables, at its home screen). Timed: the hero info panel opened for
// a hero from the panel registry until it is open with its model drawn into the render
// camera's texture (target: under 10 ms), and a reward popup of 12 entries opened until its
// rows and cells are made (target: under 3 ms). The closes are left out.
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
#include "game/meta/FriendsInfoPanel.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/meta/GetRewardPanel.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Fenmark::Game;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "hero_screens_bench: %s\n", what);
    std::exit(1);
}

Halvern::AbstractPanel* FindPanel(UIID id) {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? ui->FindPanel(id) : nullptr;
}

bool IsOpen(UIID id) {
    const Halvern::AbstractPanel* panel = FindPanel(id);
    return panel && panel->hasOpen();
}

// The game booted to its home screen over the package, in a data folder of its own.
class HeroWorld {
public:
    HeroWorld() {
        m_Folder = fs::temp_directory_path() / ("fenmark-hero-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_Folder);
        const std::string dataDir = (m_Folder / "data").string();
        const char* argv[] = {"hero_screens_bench", "--package", FM_BENCH_PACKAGE, "--data-dir", dataDir.c_str()};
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
        GameData* game = PlayerInfoMgr::data();
        if (!game) Fail("no save");
        game->friendsDatas.AddNewFriend(1);
    }
    ~HeroWorld() {
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    HeroWorld(const HeroWorld&) = delete;
    HeroWorld& operator=(const HeroWorld&) = delete;

    // Opens the panel and steps frames until it is up; false when it never came.
    bool OpenUntil(UIID id, const Halvern::EventParam& args, const std::function<bool()>& isReady, int& frames) {
        Halvern::UIMgr::Find()->OpenTopPanel(id, nullptr, args);
        frames = 0;
        while (!isReady() && frames < 60) {
            driver.Step();
            ++frames;
        }
        return isReady();
    }
    void Close(UIID id) {
        Halvern::UIMgr::Find()->ClosePanelAsUIID(id);
        driver.StepFrames(20);  // the hide animation and the destroy
    }

    Engine::HeadlessDriver driver;

private:
    fs::path m_Folder;
};

HeroWorld& World() {
    static HeroWorld world;  // one boot for the whole run
    return world;
}

void BM_HeroInfoPanelOpened(benchmark::State& state) {
    HeroWorld& world = World();
    const auto isReady = [] {
        auto* panel = dynamic_cast<FriendsInfoPanel*>(FindPanel(UIID::FriendsInfoPanel));
        return panel && panel->hasOpen() && panel->infoCtrller()->model().instance() != nullptr;
    };
    int frames = 0;
    for (auto _ : state) {
        if (!world.OpenUntil(UIID::FriendsInfoPanel, {Engine::Value(1)}, isReady, frames)) {
            state.SkipWithError("the hero info panel did not open");
            break;
        }
        state.PauseTiming();
        world.Close(UIID::FriendsInfoPanel);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HeroInfoPanelOpened)->Unit(benchmark::kMillisecond);

void BM_RewardPopupOf12Opened(benchmark::State& state) {
    HeroWorld& world = World();
    GetRewardList list;
    for (int i = 0; i < 12; ++i) list.emplace_back(101 + i % 10, 10 * (i + 1), Define::GetRewardDefine::REWARD_PROP);
    const auto isReady = [] {
        auto* panel = dynamic_cast<GetRewardPanel*>(FindPanel(UIID::GetRewardPanel));
        return panel && panel->hasOpen() && panel->rewardRoot()->GetChildCount() == 4;
    };
    int frames = 0;
    for (auto _ : state) {
        if (!world.OpenUntil(UIID::GetRewardPanel, {Engine::Value::Box(list)}, isReady, frames)) {
            state.SkipWithError("the reward popup did not open");
            break;
        }
        state.PauseTiming();
        world.Close(UIID::GetRewardPanel);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RewardPopupOf12Opened)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
