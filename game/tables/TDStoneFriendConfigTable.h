/*
 * Describes rows that pair a friend id with a level bound and a percent, and offers a query by
 * level. The rows hold plain numbers and have no Reset step, so they are complete once their
 * columns are read.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A hero with its chance share, for levels above a bound.
class TDStoneFriendConfig : public Halvern::TDRow<TDStoneFriendConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDStoneFriendConfig::m_ID},
            Halvern::TableColumn{"CurrentLevel", &TDStoneFriendConfig::m_CurrentLevel},
            Halvern::TableColumn{"FriendID", &TDStoneFriendConfig::m_FriendID},
            Halvern::TableColumn{"Percent", &TDStoneFriendConfig::m_Percent}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int currentLevel() const { return m_CurrentLevel; }
    [[nodiscard]] int friendID() const { return m_FriendID; }
    [[nodiscard]] float percent() const { return m_Percent; }

private:
    int m_ID = 0;
    // Exclusive lower bound with no upper one: with bounds 0 and 10, level 5 gets the first row
    // and level 11 gets both.
    int m_CurrentLevel = 0;
    int m_FriendID = 0;
    float m_Percent = 0.f;
};

// Several rows can match one level, so the query returns a list, and it holds pointers rather than
// copies of the rows.
class TDStoneFriendConfigTable : public Halvern::TDTable<TDStoneFriendConfigTable, TDStoneFriendConfig, int> {
public:
    static constexpr std::string_view kTableName = "StoneFriendConfig";

    // The rows whose level bound is below the level, in file order.
    [[nodiscard]] static std::vector<const TDStoneFriendConfig*> GetStoneFriendDateByLevel(int level);
    [[nodiscard]] static int KeyOf(const TDStoneFriendConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
