/*
 * Describes the columns of the Cubes table: an int key, a block description as text, a difficulty
 * and a cube count. KeyOf supplies the key from iD(), the spelling this row uses for its getter.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "Cubes" table; nothing reads these tables yet (they are not among the start-up tables).
class TDCubes : public Halvern::TDRow<TDCubes> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDCubes::m_ID},
            Halvern::TableColumn{"BlocksInfo", &TDCubes::m_BlocksInfo},
            Halvern::TableColumn{"Difficulty", &TDCubes::m_Difficulty},
            Halvern::TableColumn{"CubeCount", &TDCubes::m_CubeCount}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    // The text is handed out unparsed, and cubeCount() is a column of its own, not derived from
    // it. Nothing here checks that the two agree, so an edit to one may call for an edit to the
    // other.
    [[nodiscard]] std::string_view blocksInfo() const { return m_BlocksInfo; }
    [[nodiscard]] int difficulty() const { return m_Difficulty; }
    [[nodiscard]] int cubeCount() const { return m_CubeCount; }

private:
    int m_ID = 0;
    std::string_view m_BlocksInfo;
    int m_Difficulty = 0;
    int m_CubeCount = 0;
};

class TDCubesTable : public Halvern::TDTable<TDCubesTable, TDCubes, int> {
public:
    static constexpr std::string_view kTableName = "Cubes";
    [[nodiscard]] static int KeyOf(const TDCubes& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
