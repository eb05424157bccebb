#pragma once

#include "framework/data/TableReadThreadWork.h"
#include "tests/framework/data/TableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Fenmark::Game::Testing {

// The folder of the game's fixture tables: one small file per start-up table, each showing
// its table's edge cases (duplicate keys, bad cells, an unfinished last line).
inline std::string GameFixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

// The headless engine with tables found first in a folder the test writes, then among the
// game's fixtures; a fresh table manager.
class GameTableTest : public Halvern::TableTesting::TableTest {
protected:
    std::string TableFolder() const override { return GameFixtureFolder(); }

    // Reads the table's fixture file now, on this thread. True when it read cleanly.
    template <class Table>
    bool Load() {
        return Halvern::TableReadThreadWork::ReadSync(Table::metaData().onParse, Table::kTableName);
    }
    // Parses a table text and puts it live at once.
    template <class Table>
    bool ParseText(std::string_view text) {
        const Halvern::TableBytes bytes(text.begin(), text.end());
        return Table::Parse(&bytes);
    }
    // An error line naming all of the given parts.
    bool HasError(std::string_view text) { return Log().Contains(Engine::LogKind::kError, std::string(text)); }
    bool HasWarning(std::string_view text) { return Log().Contains(Engine::LogKind::kWarning, std::string(text)); }
};

}  // namespace Fenmark::Game::Testing
