#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A wheel slot of a level band.
class TDTurntableConfig : public Halvern::TDRow<TDTurntableConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDTurntableConfig::m_ID},
            Halvern::TableColumn{"Address", &TDTurntableConfig::m_Address},
            Halvern::TableColumn{"MinLevel", &TDTurntableConfig::m_MinLevel},
            Halvern::TableColumn{"MaxLevel", &TDTurntableConfig::m_MaxLevel},
            Halvern::TableColumn{"Weight", &TDTurntableConfig::m_Weight},
            Halvern::TableColumn{"Reward", &TDTurntableConfig::m_Reward},
            Halvern::TableColumn{"Desc", &TDTurntableConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDTurntableConfig::m_Icon}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int address() const { return m_Address; }
    [[nodiscard]] int minLevel() const { return m_MinLevel; }
    [[nodiscard]] int maxLevel() const { return m_MaxLevel; }
    [[nodiscard]] int weight() const { return m_Weight; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }

    // The slot's one reward pair: item id, then count; empty (after an error) when the cell
    // does not hold two numbers joined by "=".
    [[nodiscard]] std::vector<int> GetRewad() const;

private:
    int m_ID = 0;
    int m_Address = 0;
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    int m_Weight = 0;
    std::string_view m_Reward;
    std::string_view m_Desc;
    std::string_view m_Icon;
};

class TDTurntableConfigTable : public Halvern::TDTable<TDTurntableConfigTable, TDTurntableConfig, int> {
public:
    static constexpr std::string_view kTableName = "TurntableConfig";

    // The wheel slots of the level's band; past every band, the band of the file's last row.
    [[nodiscard]] static std::vector<const TDTurntableConfig*> GetTurntableConfigListByLevel(int level);
    [[nodiscard]] static int KeyOf(const TDTurntableConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
