#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/RewardCellRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// The reward of one day of a sign-in cycle.
class TDSignInConfig : public Halvern::TDRow<TDSignInConfig>, public RewardCellRow {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDSignInConfig::m_ID},
            Halvern::TableColumn{"Turn", &TDSignInConfig::m_Turn},
            Halvern::TableColumn{"Days", &TDSignInConfig::m_Days},
            Halvern::TableColumn{"Reward", &TDSignInConfig::m_Reward},
            Halvern::TableColumn{"Desc", &TDSignInConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDSignInConfig::m_Icon}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int turn() const { return m_Turn; }
    [[nodiscard]] int days() const { return m_Days; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }

    // Reads the reward cell; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    int m_Turn = 0;
    int m_Days = 0;
    std::string_view m_Reward;
    std::string_view m_Desc;
    std::string_view m_Icon;
};

class TDSignInConfigTable : public Halvern::TDTable<TDSignInConfigTable, TDSignInConfig, int> {
public:
    static constexpr std::string_view kTableName = "SignInConfig";
    static constexpr bool kHasDerivedData = true;

    // The days of a cycle, in file order; past the last cycle, the last one again.
    [[nodiscard]] static std::vector<const TDSignInConfig*> GetSignInListByTurn(int turn);
    [[nodiscard]] static int KeyOf(const TDSignInConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
