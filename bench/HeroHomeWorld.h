/*
 * The constructor does the whole boot and the destructor deletes the temporary folder, so a
 * benchmark creates one object and then steps its public driver. Inside the constructor the order
 * matters: the command line and package come first, then the made table's search path, the
 * components and the preferences, and last the first scene, which relies on them all. Any failed
 * check ends the process, so code that holds a finished object can count on the home screen having
 * come up.
 */
#pragma once

// The start of a benchmark program over the booted game: a hero table of n rows made from the
// shipped first hero (ids 1 to n, elements in turn; none for 0, which keeps the shipped table),
// the game booted headless over the built package (FM_BENCH_PACKAGE) to its home screen in a
// data folder of its own, every hero of the made table owned. Exits with a message when
// anything fails.
#include "engine/assets/ComponentRegistry.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineSetup.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/ui/FrameworkComponents.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/GameComponents.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/LogoPanel.h"
#include "game/core/UIID.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Fenmark::Bench {

class HeroHomeWorld {
public:
    HeroHomeWorld(const char* program, int heroes) : m_Program(program) {
        namespace fs = std::filesystem;
        // The process id keeps programs running at the same time apart; two objects with the same
        // program name in one process would share the folder.
        m_Folder = fs::temp_directory_path() / (std::string("fenmark-") + program + "-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so the run starts without
        // an old save.
        fs::remove_all(m_Folder);
        const std::string dataDir = (m_Folder / "data").string();
        // The last entry points into dataDir, which therefore has to stay alive through both
        // Initialize calls; the 5 they get is this array's length.
        const char* argv[] = {program, "--package", FM_BENCH_PACKAGE, "--data-dir", dataDir.c_str()};
        Engine::Application::Initialize(5, argv);
        Engine::ApplicationPackage::Initialize(5, argv);
        // Fail prints straight to stderr, so its messages appear even with the log quiet.
        Engine::LogSink::SetEcho(false);
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        if (!Engine::PackageResourceProvider::UseApplicationPackage()) Fail("no package");
        if (heroes > 0) {
            WriteHeroTable(m_Folder / "tables", heroes);
            // Has to come before the scene loads, so that the boot can find the made table; the
            // size check further down tells whether it was used.
            Halvern::FileMgr::S().AddSearchPath((m_Folder / "tables").string());
        }
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkComponents(registry);
        Game::RegisterGameComponents(registry);
        Engine::Preferences::SetString(Game::GameplayMgr::kAttributionPreference, "organic");
        Game::LogoPanel::SetShowTimeOverride(0.f);
        Game::GameScenes::RegisterAll();
        if (!Game::GameScenes::LoadFirstScene()) Fail("the first scene does not load");
        // Twenty seconds of real time, not a frame count; the steady clock is unaffected by
        // changes to the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!IsHomeUp() && std::chrono::steady_clock::now() < giveUp) driver.Step();
        // The loop also ends on the time limit, so the screen is tested again.
        if (!IsHomeUp()) Fail("the home screen did not come up");
        Game::GameData* game = Game::PlayerInfoMgr::data();
        if (!game) Fail("no save");
        if (heroes == 0) return;
        if (static_cast<int>(game->friendsDatas.saveDatas.size()) != heroes) Fail("the hero table is not the bench's");
        // Uses the same ids 1 to n that WriteHeroTable gives its rows.
        for (int id = 1; id <= heroes; ++id) game->friendsDatas.AddNewFriend(id);
    }
    ~HeroHomeWorld() {
        std::error_code ec;
        // The error_code form doesn't throw, so a folder that can't be deleted is ignored rather
        // than ending the program from a destructor.
        std::filesystem::remove_all(m_Folder, ec);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    HeroHomeWorld(const HeroHomeWorld&) = delete;
    HeroHomeWorld& operator=(const HeroHomeWorld&) = delete;

    // A missing manager or panel counts as not up, so this can be polled from the first frame of
    // the boot.
    static bool IsHomeUp() {
        const Halvern::UIMgr* ui = Halvern::UIMgr::Find();
        const Halvern::AbstractPanel* panel = ui ? ui->FindPanel(Game::UIID::MainPanel) : nullptr;
        return panel && panel->hasOpen();
    }
    // Being noreturn, it lets callers use what they just checked without another branch. std::exit
    // doesn't unwind the stack, so a failure during construction leaves the temporary folder in
    // place.
    [[noreturn]] void Fail(const char* what) const {
        std::fprintf(stderr, "%s: %s\n", m_Program, what);
        std::exit(1);
    }

    Engine::HeadlessDriver driver;

private:
    // Splits at tabs and keeps empty cells in the middle, but getline yields nothing after a final
    // tab: "1\tAnn\t" gives two cells, not three.
    static std::vector<std::string> Cells(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
        return cells;
    }
    // Keeps the shipped table's three heading lines and repeats its first data row once per hero,
    // changing just the id, name and type cells.
    void WriteHeroTable(const std::filesystem::path& folder, int heroes) const {
        std::ifstream in(std::filesystem::path(FM_SOURCE_DIR) / "data/assets/config/FriendConfig.txt");
        std::string note, types, names, first;
        if (!std::getline(in, note) || !std::getline(in, types) || !std::getline(in, names) || !std::getline(in, first)) {
            Fail("the shipped hero table is short");
        }
        const std::vector<std::string> columns = Cells(names);
        std::vector<std::string> row = Cells(first);
        // Gives back the trailing empty cells that Cells drops, so that row[c] is valid for every
        // column.
        row.resize(columns.size());
        std::ostringstream out;
        out << note << '\n' << types << '\n' << names << '\n';
        for (int id = 1; id <= heroes; ++id) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Columns are matched by heading, so their order in the shipped table doesn't
                // matter.
                if (columns[c] == "ID") row[c] = std::to_string(id);
                if (columns[c] == "FriendName") row[c] = "Hero " + std::to_string(id);
                // Ids 1 to 5 get types 0 to 4, and id 6 starts again at 0.
                if (columns[c] == "FriendType") row[c] = std::to_string((id - 1) % 5);
                out << (c ? "\t" : "") << row[c];
            }
            out << '\n';
        }
        std::filesystem::create_directories(folder / "config");
        // The temporary stream closes at the end of this statement, so the file is written out
        // before the constructor adds its folder to the search path.
        std::ofstream(folder / "config" / "FriendConfig.txt") << out.str();
    }

    // Just the pointer is kept, so the caller's string has to outlive this object.
    const char* m_Program;
    std::filesystem::path m_Folder;
};

}  // namespace Fenmark::Bench
