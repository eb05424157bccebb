/*
 * Describes the rows of one config table and how they are keyed. Columns() pairs each column name
 * with the member that holds its value, the getters expose those members read-only, and the table
 * class supplies the table's name and the key taken from a row. Text members are views, so they
 * own no characters and stay valid only while the text behind them lives.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "PvpConfig" table; nothing reads these tables yet (they are not among the start-up tables).
class TDPvpConfig : public Halvern::TDRow<TDPvpConfig> {
public:
    // The entries point to int, float and text members, so their types differ and a tuple holds
    // them where an array could not.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDPvpConfig::m_ID},
            Halvern::TableColumn{"Score", &TDPvpConfig::m_Score},
            Halvern::TableColumn{"Name", &TDPvpConfig::m_Name},
            Halvern::TableColumn{"ModerateChance", &TDPvpConfig::m_ModerateChance},
            Halvern::TableColumn{"PowerfulChance", &TDPvpConfig::m_PowerfulChance},
            Halvern::TableColumn{"WeakChance", &TDPvpConfig::m_WeakChance},
            Halvern::TableColumn{"ModerateScore", &TDPvpConfig::m_ModerateScore},
            Halvern::TableColumn{"PowerfulScore", &TDPvpConfig::m_PowerfulScore},
            Halvern::TableColumn{"WeakScore", &TDPvpConfig::m_WeakScore},
            Halvern::TableColumn{"ModerateLv", &TDPvpConfig::m_ModerateLv},
            Halvern::TableColumn{"PowerfulLv", &TDPvpConfig::m_PowerfulLv},
            Halvern::TableColumn{"WeakLv", &TDPvpConfig::m_WeakLv}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int score() const { return m_Score; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] float moderateChance() const { return m_ModerateChance; }
    [[nodiscard]] float powerfulChance() const { return m_PowerfulChance; }
    [[nodiscard]] float weakChance() const { return m_WeakChance; }
    // The Score and Lv values of the three strengths come back as raw cell text; unlike score(),
    // nothing in this class turns them into numbers.
    [[nodiscard]] std::string_view moderateScore() const { return m_ModerateScore; }
    [[nodiscard]] std::string_view powerfulScore() const { return m_PowerfulScore; }
    [[nodiscard]] std::string_view weakScore() const { return m_WeakScore; }
    [[nodiscard]] std::string_view moderateLv() const { return m_ModerateLv; }
    [[nodiscard]] std::string_view powerfulLv() const { return m_PowerfulLv; }
    [[nodiscard]] std::string_view weakLv() const { return m_WeakLv; }

private:
    int m_ID = 0;
    int m_Score = 0;
    std::string_view m_Name;
    float m_ModerateChance = 0.f;
    float m_PowerfulChance = 0.f;
    float m_WeakChance = 0.f;
    std::string_view m_ModerateScore;
    std::string_view m_PowerfulScore;
    std::string_view m_WeakScore;
    std::string_view m_ModerateLv;
    std::string_view m_PowerfulLv;
    std::string_view m_WeakLv;
};

class TDPvpConfigTable : public Halvern::TDTable<TDPvpConfigTable, TDPvpConfig, int> {
public:
    static constexpr std::string_view kTableName = "PvpConfig";
    // The row offers iD() and no id(), so the key is named here; its int result matches the
    // table's third template argument.
    [[nodiscard]] static int KeyOf(const TDPvpConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
