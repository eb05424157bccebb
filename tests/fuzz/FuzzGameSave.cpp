// The player's save file: the game's whole saved state read from the file's bytes (with the
// cipher) or its JSON text, then set up as every load does (sub-records, daily reset, first
// hero) over the save tests' tables, on a frozen clock so a run can be repeated.
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/TableReadThreadWork.h"
#include "game/save/GameData.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/game/save/SaveTables.h"

#include <filesystem>

namespace {

// A data folder of its own under the build and the tables the record reads, once per run.
void SetUpOnce() {
    static const bool s_Done = [] {
        const std::string dataDir = (std::filesystem::temp_directory_path() / "fuzz-game-save").string();
        const char* argv[] = {"fuzz_game_save", "--data-dir", dataDir.c_str()};
        Engine::Application::Initialize(3, argv);
        Halvern::FilePath::ResetForTest();
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        Engine::WallClock::SetLocalOffsetForTest(0);
        Engine::WallClock::SetNowForTest(638'456'616'000'000'000);  // 2024-03-10 10:00:00
        Halvern::FileMgr::S().AddSearchPath(FM_SOURCE_DIR "/tests/game/save/fixtures");
        for (const Halvern::TDTableMetaData* table : Fenmark::Game::Testing::SaveTables()) {
            if (!Halvern::TableReadThreadWork::ReadSync(table->onParse, table->tableName)) {
                FuzzSupport::Fail("a save fixture table does not read");
            }
        }
        return true;
    }();
    (void)s_Done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    SetUpOnce();
    FuzzSupport::ReadSaveFile<Fenmark::Game::GameData>(FuzzSupport::Text(data, size),
                                                       [](Fenmark::Game::GameData& record) { record.OnDataLoadFinish(); });
    return 0;
}
