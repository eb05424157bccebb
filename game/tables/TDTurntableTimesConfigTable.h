#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/RewardCellRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// An extra reward for a number of spins, by level band.
class TDTurntableTimesConfig : public Halvern::TDRow<TDTurntableTimesConfig>, public RewardCellRow {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDTurntableTimesConfig::m_ID},
            Halvern::TableColumn{"Times", &TDTurntableTimesConfig::m_Times},
            Halvern::TableColumn{"MinLevel", &TDTurntableTimesConfig::m_MinLevel},
            Halvern::TableColumn{"MaxLevel", &TDTurntableTimesConfig::m_MaxLevel},
            Halvern::TableColumn{"Reward", &TDTurntableTimesConfig::m_Reward},
            Halvern::TableColumn{"Desc", &TDTurntableTimesConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDTurntableTimesConfig::m_Icon}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int times() const { return m_Times; }
    [[nodiscard]] int minLevel() const { return m_MinLevel; }
    [[nodiscard]] int maxLevel() const { return m_MaxLevel; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }

    // Reads the reward cell; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    int m_Times = 0;
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    std::string_view m_Reward;
    std::string_view m_Desc;
    std::string_view m_Icon;
};

class TDTurntableTimesConfigTable : public Halvern::TDTable<TDTurntableTimesConfigTable, TDTurntableTimesConfig, int> {
public:
    static constexpr std::string_view kTableName = "TurntableTimesConfig";
    static constexpr bool kHasDerivedData = true;

    // The spin-count rewards of the level's band; past every band, the band of the last row.
    [[nodiscard]] static std::vector<const TDTurntableTimesConfig*> GetTurntableConfigListByLevel(int level);
    [[nodiscard]] static int KeyOf(const TDTurntableTimesConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
