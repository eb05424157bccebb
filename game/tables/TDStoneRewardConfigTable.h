#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/RewardCellRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A weighted summon reward of a level band.
class TDStoneRewardConfig : public Halvern::TDRow<TDStoneRewardConfig>, public RewardCellRow {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDStoneRewardConfig::m_ID},
            Halvern::TableColumn{"Type", &TDStoneRewardConfig::m_Type},
            Halvern::TableColumn{"MinLevel", &TDStoneRewardConfig::m_MinLevel},
            Halvern::TableColumn{"MaxLevel", &TDStoneRewardConfig::m_MaxLevel},
            Halvern::TableColumn{"Reward", &TDStoneRewardConfig::m_Reward},
            Halvern::TableColumn{"Weight", &TDStoneRewardConfig::m_Weight}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] int minLevel() const { return m_MinLevel; }
    [[nodiscard]] int maxLevel() const { return m_MaxLevel; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] int weight() const { return m_Weight; }

    // Reads the reward cell; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    int m_Type = 0;
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    std::string_view m_Reward;
    int m_Weight = 0;
};

class TDStoneRewardConfigTable : public Halvern::TDTable<TDStoneRewardConfigTable, TDStoneRewardConfig, int> {
public:
    static constexpr std::string_view kTableName = "StoneRewardConfig";
    static constexpr bool kHasDerivedData = true;

    // Grand (type 0) and normal (type 1) rewards of the level's band; past every band, the
    // band of the file's last row.
    [[nodiscard]] static std::vector<const TDStoneRewardConfig*> GetGrandConfigListByLevel(int level);
    [[nodiscard]] static std::vector<const TDStoneRewardConfig*> GetNormalConfigListByLevel(int level);
    [[nodiscard]] static int KeyOf(const TDStoneRewardConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
