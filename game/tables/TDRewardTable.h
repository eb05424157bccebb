/*
 * Maps the columns of a day-keyed table onto numeric members. Columns() links column names to
 * members, read-only getters hand the values out, and the table class adds the table name and the
 * key function. No column is text, so the members hold their values outright.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A row of the "Reward" table; nothing reads these tables yet (they are not among the start-up tables).
class TDReward : public Halvern::TDRow<TDReward> {
public:
    // A column added here also needs a member of the matching type, since each entry takes a
    // member's address.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Day", &TDReward::m_Day},
            Halvern::TableColumn{"DailyRewardMax", &TDReward::m_DailyRewardMax},
            Halvern::TableColumn{"SingleRewardMin", &TDReward::m_SingleRewardMin},
            Halvern::TableColumn{"SingleRewardMax", &TDReward::m_SingleRewardMax},
            Halvern::TableColumn{"LevelRedpackInterval", &TDReward::m_LevelRedpackInterval},
            Halvern::TableColumn{"RandomRedpackProbability", &TDReward::m_RandomRedpackProbability}
        };
    }

    // --- columns
    [[nodiscard]] int day() const { return m_Day; }
    [[nodiscard]] float dailyRewardMax() const { return m_DailyRewardMax; }
    [[nodiscard]] float singleRewardMin() const { return m_SingleRewardMin; }
    [[nodiscard]] float singleRewardMax() const { return m_SingleRewardMax; }
    [[nodiscard]] int levelRedpackInterval() const { return m_LevelRedpackInterval; }
    [[nodiscard]] float randomRedpackProbability() const { return m_RandomRedpackProbability; }

private:
    int m_Day = 0;
    float m_DailyRewardMax = 0.f;
    float m_SingleRewardMin = 0.f;
    float m_SingleRewardMax = 0.f;
    int m_LevelRedpackInterval = 0;
    float m_RandomRedpackProbability = 0.f;
};

class TDRewardTable : public Halvern::TDTable<TDRewardTable, TDReward, int> {
public:
    static constexpr std::string_view kTableName = "Reward";
    // A row has no ID column; its day is the key, so the row whose Day is 3 is keyed as 3.
    [[nodiscard]] static int KeyOf(const TDReward& row) { return row.day(); }
};

}  // namespace Fenmark::Game
