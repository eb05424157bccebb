// The fight-team screen of a player who owns 50 heroes (a hero table of 50 rows built from the
// shipped first hero, elements in turn, every hero granted): the game booted headless over the
// built package to its home screen, then, timed, the screen opened from the panel registry and
// every frame until its five slots and its Wood cards are made, and each other element chosen
// once (so every hero's card is filled). The close is left out. Target: under 10 ms in all.
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/ChooseFriendsPanel.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Fenmark::Game;
using Clock = std::chrono::steady_clock;

constexpr int kHeroes = 50;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "game_team_bench: %s\n", what);
    std::exit(1);
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

// The shipped hero table's first row under ids 1 to 50, elements in turn.
void WriteHeroTable(const fs::path& folder) {
    std::ifstream in(fs::path(FM_SOURCE_DIR) / "data/assets/config/FriendConfig.txt");
    std::string note, types, names, first;
    if (!std::getline(in, note) || !std::getline(in, types) || !std::getline(in, names) || !std::getline(in, first)) {
        Fail("the shipped hero table is short");
    }
    const std::vector<std::string> columns = Cells(names);
    std::vector<std::string> row = Cells(first);
    row.resize(columns.size());
    std::ostringstream out;
    out << note << '\n' << types << '\n' << names << '\n';
    for (int id = 1; id <= kHeroes; ++id) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c] == "ID") row[c] = std::to_string(id);
            if (columns[c] == "FriendName") row[c] = "Hero " + std::to_string(id);
            if (columns[c] == "FriendType") row[c] = std::to_string((id - 1) % 5);
            out << (c ? "\t" : "") << row[c];
        }
        out << '\n';
    }
    fs::create_directories(folder / "config");
    std::ofstream(folder / "config" / "FriendConfig.txt") << out.str();
}

ChooseFriendsPanel* Panel() {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    return ui ? dynamic_cast<ChooseFriendsPanel*>(ui->FindPanel(UIID::ChooseFriendsPanel)) : nullptr;
}

bool IsBuilt() {
    const ChooseFriendsPanel* panel = Panel();
    return panel && panel->hasOpen() && panel->fightFriendGroup()->items().size() == 5 &&
           panel->chooseFriendGroup()->items().size() == panel->chooseFriendGroup()->sortedIds().size();
}

// The game booted to its home screen over the package, in a data folder of its own.
class TeamWorld {
public:
    TeamWorld() {
        m_Folder = fs::temp_directory_path() / ("fenmark-team-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_Folder);
        const std::string dataDir = (m_Folder / "data").string();
        const char* argv[] = {"game_team_bench", "--package", FM_BENCH_PACKAGE, "--data-dir", dataDir.c_str()};
        Engine::Application::Initialize(5, argv);
        Engine::ApplicationPackage::Initialize(5, argv);
        Engine::LogSink::SetEcho(false);
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        if (!Engine::PackageResourceProvider::UseApplicationPackage()) Fail("no package");
        WriteHeroTable(m_Folder / "tables");
        Halvern::FileMgr::S().AddSearchPath((m_Folder / "tables").string());
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        RegisterGameComponents(registry);
        Engine::Preferences::SetString(GameplayMgr::kAttributionPreference, "organic");
        LogoPanel::SetShowTimeOverride(0.f);
        GameScenes::RegisterAll();
        if (!GameScenes::LoadFirstScene()) Fail("the first scene does not load");
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
        while (!IsHomeUp() && Clock::now() < giveUp) driver.Step();
        if (!IsHomeUp()) Fail("the home screen did not come up");
        GameData* game = PlayerInfoMgr::data();
        if (!game || game->friendsDatas.saveDatas.size() != kHeroes) Fail("the hero table is not the bench's");
        for (int id = 1; id <= kHeroes; ++id) game->friendsDatas.AddNewFriend(id);
    }
    ~TeamWorld() {
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    TeamWorld(const TeamWorld&) = delete;
    TeamWorld& operator=(const TeamWorld&) = delete;

    static bool IsHomeUp() {
        const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
        const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(UIID::MainPanel) : nullptr;
        return panel && panel->hasOpen();
    }

    Engine::HeadlessDriver driver;

private:
    fs::path m_Folder;
};

void BM_TeamScreenWith50Heroes(benchmark::State& state) {
    static TeamWorld world;  // one boot for the whole run
    int frames = 0;
    for (auto _ : state) {
        Halvern::UIMgr::Find()->OpenPanel(UIID::ChooseFriendsPanel);
        int built = 0;
        while (!IsBuilt() && built < 200) {
            world.driver.Step();
            ++built;
        }
        if (!IsBuilt()) {
            state.SkipWithError("the team screen was not built");
            break;
        }
        for (Enum_FriendType type : {Enum_FriendType::Light, Enum_FriendType::Water, Enum_FriendType::Dark,
                                     Enum_FriendType::Fire}) {
            Halvern::EventSystem::S().Send(EventID::OnRefreshFriends, {Engine::Value(type)});
            world.driver.Step();
            ++built;
        }
        frames = built;
        state.PauseTiming();
        Halvern::UIMgr::Find()->ClosePanelAsUIID(UIID::ChooseFriendsPanel);
        world.driver.StepFrames(3);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_TeamScreenWith50Heroes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
