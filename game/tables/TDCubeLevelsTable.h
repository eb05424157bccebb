/*
 * Describes the columns of the CubeLevels table: an int key, a score and three float ratios.
 * Columns() binds the headers to the fields, the getters return the values unchanged, and KeyOf
 * tells the table which value identifies a row.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "CubeLevels" table; nothing reads these tables yet (they are not among the start-up tables).
class TDCubeLevels : public Halvern::TDRow<TDCubeLevels> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDCubeLevels::m_ID},
            Halvern::TableColumn{"Score", &TDCubeLevels::m_Score},
            Halvern::TableColumn{"Ratio1", &TDCubeLevels::m_Ratio1},
            Halvern::TableColumn{"Ratio2", &TDCubeLevels::m_Ratio2},
            Halvern::TableColumn{"Ratio3", &TDCubeLevels::m_Ratio3}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int score() const { return m_Score; }
    [[nodiscard]] float ratio1() const { return m_Ratio1; }
    [[nodiscard]] float ratio2() const { return m_Ratio2; }
    [[nodiscard]] float ratio3() const { return m_Ratio3; }

private:
    int m_ID = 0;
    int m_Score = 0;
    // The ratios are three separate fields, not an array, so a fourth would need its own field,
    // getter and column entry. Nothing here makes them add up to a fixed total.
    float m_Ratio1 = 0.f;
    float m_Ratio2 = 0.f;
    float m_Ratio3 = 0.f;
};

class TDCubeLevelsTable : public Halvern::TDTable<TDCubeLevelsTable, TDCubeLevels, int> {
public:
    static constexpr std::string_view kTableName = "CubeLevels";
    // The key getter is spelled iD() in this row, so the table names its key explicitly.
    [[nodiscard]] static int KeyOf(const TDCubeLevels& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
