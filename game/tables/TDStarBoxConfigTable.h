/*
 * Describes the star box table: a row type that ties columns to members, and a table type that
 * names the table and keys its rows by id. Reset fills the reward part inherited from
 * RewardCellRow, so that part is to be read after it has run.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/RewardCellRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A box that opens with the stars earned in levels.
class TDStarBoxConfig : public Halvern::TDRow<TDStarBoxConfig>, public RewardCellRow {
public:
    // A new column needs an entry here as well as a member to hold it.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDStarBoxConfig::m_ID},
            Halvern::TableColumn{"Count", &TDStarBoxConfig::m_Count},
            Halvern::TableColumn{"Name", &TDStarBoxConfig::m_Name},
            Halvern::TableColumn{"Reward", &TDStarBoxConfig::m_Reward},
            Halvern::TableColumn{"Desc", &TDStarBoxConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDStarBoxConfig::m_Icon}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int count() const { return m_Count; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }

    // Reads the reward cell; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    int m_Count = 0;
    // Text columns are views, so the row does not own their characters and relies on the loaded
    // text staying alive.
    std::string_view m_Name;
    std::string_view m_Reward;
    std::string_view m_Desc;
    std::string_view m_Icon;
};

class TDStarBoxConfigTable : public Halvern::TDTable<TDStarBoxConfigTable, TDStarBoxConfig, int> {
public:
    static constexpr std::string_view kTableName = "StarBoxConfig";
    // Goes with Reset; TDStoneShopConfigTable, whose rows have none, leaves it out.
    static constexpr bool kHasDerivedData = true;
    [[nodiscard]] static int KeyOf(const TDStarBoxConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
