#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// One player level: the experience to reach it and the player's own battle values at it.
// Rows come in rising level order.
class TDPlayerConfig : public Halvern::TDRow<TDPlayerConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDPlayerConfig::m_ID},
            Halvern::TableColumn{"Exp", &TDPlayerConfig::m_Exp},
            Halvern::TableColumn{"Hp", &TDPlayerConfig::m_Hp},
            Halvern::TableColumn{"Atk", &TDPlayerConfig::m_Atk},
            Halvern::TableColumn{"AtkBuff", &TDPlayerConfig::m_AtkBuff},
            Halvern::TableColumn{"FriendMaxLv", &TDPlayerConfig::m_FriendMaxLv}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int exp() const { return m_Exp; }
    [[nodiscard]] int hp() const { return m_Hp; }
    [[nodiscard]] int atk() const { return m_Atk; }
    [[nodiscard]] float atkBuff() const { return m_AtkBuff; }
    [[nodiscard]] int friendMaxLv() const { return m_FriendMaxLv; }

private:
    int m_ID = 0;
    int m_Exp = 0;
    int m_Hp = 0;
    int m_Atk = 0;
    float m_AtkBuff = 0.f;
    int m_FriendMaxLv = 0;
};

class TDPlayerConfigTable : public Halvern::TDTable<TDPlayerConfigTable, TDPlayerConfig, int> {
public:
    static constexpr std::string_view kTableName = "PlayerConfig";
    [[nodiscard]] static int KeyOf(const TDPlayerConfig& row) { return row.iD(); }

    // The row of that level; nullptr past the last level (the top of the ladder); otherwise,
    // for a level the table lacks, the first row after an error. nullptr, with an error, for
    // an empty table.
    [[nodiscard]] static const TDPlayerConfig* GetDataByLvEx(int level);
    // The row of that level, or the first row after an error; nullptr for an empty table.
    [[nodiscard]] static const TDPlayerConfig* GetDataByLv(int level);

private:
    static const TDPlayerConfig* FirstRowFor(int level);
};

}  // namespace Fenmark::Game
