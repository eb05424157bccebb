#pragma once

// The start of a benchmark program over the player's save: a data folder of its own, the log
// quiet, and the tables of the save tests' fixtures read (from extra folders first, when a
// benchmark puts tables of its own there). Exits with a message when anything fails.
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/TableReadThreadWork.h"
#include "tests/game/save/SaveTables.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Fenmark::Bench {

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// A temporary data folder, removed at the end of the run.
class SaveBenchWorld {
public:
    // `beforeTables` runs once the data folder exists, before the tables are read; it returns
    // a folder to search before the fixtures, or an empty text.
    explicit SaveBenchWorld(const char* name, const std::function<std::string(const std::string& folder)>& beforeTables = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) Fail("no temporary folder");
        m_Path = pattern;
        const char* argv[] = {"bench", "--data-dir", m_Path.c_str()};
        Engine::Application::ResetForTest();
        Engine::Application::Initialize(3, argv);
        Halvern::FilePath::ResetForTest();
        Engine::LogSink::SetEcho(false);
        Halvern::Log::SetLevel(Halvern::LogLevel::Error);
        const std::string first = beforeTables ? beforeTables(m_Path) : std::string();
        Halvern::FileMgr::ResetInstance();
        if (!first.empty()) Halvern::FileMgr::S().AddSearchPath(first);
        Halvern::FileMgr::S().AddSearchPath((std::filesystem::path(FM_SOURCE_DIR) / "tests/game/save/fixtures").string());
        for (const Halvern::TDTableMetaData* table : Fenmark::Game::Testing::SaveTables()) {
            if (!Halvern::TableReadThreadWork::ReadSync(table->onParse, table->tableName)) {
                std::fprintf(stderr, "table %s did not read\n", table->tableName.c_str());
                std::exit(1);
            }
        }
    }
    ~SaveBenchWorld() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    SaveBenchWorld(const SaveBenchWorld&) = delete;
    SaveBenchWorld& operator=(const SaveBenchWorld&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace Fenmark::Bench
