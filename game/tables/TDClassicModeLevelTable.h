#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "ClassicModeLevel" table; nothing reads these tables yet (they are not among the start-up tables).
class TDClassicModeLevel : public Halvern::TDRow<TDClassicModeLevel> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDClassicModeLevel::m_ID},
            Halvern::TableColumn{"Score", &TDClassicModeLevel::m_Score}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int score() const { return m_Score; }

private:
    int m_ID = 0;
    int m_Score = 0;
};

class TDClassicModeLevelTable : public Halvern::TDTable<TDClassicModeLevelTable, TDClassicModeLevel, int> {
public:
    static constexpr std::string_view kTableName = "ClassicModeLevel";
    [[nodiscard]] static int KeyOf(const TDClassicModeLevel& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
