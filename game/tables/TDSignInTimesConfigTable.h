#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/tables/RewardCellRow.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// An extra reward for signing in a number of times within a cycle.
class TDSignInTimesConfig : public Halvern::TDRow<TDSignInTimesConfig>, public RewardCellRow {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDSignInTimesConfig::m_ID},
            Halvern::TableColumn{"Turn", &TDSignInTimesConfig::m_Turn},
            Halvern::TableColumn{"Times", &TDSignInTimesConfig::m_Times},
            Halvern::TableColumn{"Reward", &TDSignInTimesConfig::m_Reward},
            Halvern::TableColumn{"Desc", &TDSignInTimesConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDSignInTimesConfig::m_Icon}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int turn() const { return m_Turn; }
    [[nodiscard]] int times() const { return m_Times; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }

    // Reads the reward cell; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    int m_Turn = 0;
    int m_Times = 0;
    std::string_view m_Reward;
    std::string_view m_Desc;
    std::string_view m_Icon;
};

class TDSignInTimesConfigTable : public Halvern::TDTable<TDSignInTimesConfigTable, TDSignInTimesConfig, int> {
public:
    static constexpr std::string_view kTableName = "SignInTimesConfig";
    static constexpr bool kHasDerivedData = true;

    // The sign-in count rewards of a cycle, chosen as GetSignInListByTurn chooses days.
    [[nodiscard]] static std::vector<const TDSignInTimesConfig*> GetSignInTimesListByTurn(int turn);
    [[nodiscard]] static int KeyOf(const TDSignInTimesConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
