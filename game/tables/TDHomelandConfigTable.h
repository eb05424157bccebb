/*
 * Describes one building row and the table that holds such rows by ID. Column values land in the
 * plain members, then Reset splits the five list cells into vectors, and the per-level getters
 * answer from those vectors. Before Reset the vectors are empty, so such a getter logs an error
 * and returns 0. Two level bases are in use: production and storage count from 1, upgrades from 0.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A homeland building: its kind, unlock level, produced resource and, per building level,
// its production speed and buffer, its storage and the cost and duration of its upgrade.
class TDHomelandConfig : public Halvern::TDRow<TDHomelandConfig> {
public:
    // Ties each column name to the member that receives its value. A new column needs an entry
    // here as well as a member; a list column also needs its split in Reset.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDHomelandConfig::m_ID},
            Halvern::TableColumn{"Name", &TDHomelandConfig::m_Name},
            Halvern::TableColumn{"Desc", &TDHomelandConfig::m_Desc},
            Halvern::TableColumn{"Type", &TDHomelandConfig::m_Type},
            Halvern::TableColumn{"MaxLv", &TDHomelandConfig::m_MaxLv},
            Halvern::TableColumn{"Level", &TDHomelandConfig::m_Level},
            Halvern::TableColumn{"Produce", &TDHomelandConfig::m_Produce},
            Halvern::TableColumn{"ProduceSpeed", &TDHomelandConfig::m_ProduceSpeed},
            Halvern::TableColumn{"ProduceStorge", &TDHomelandConfig::m_ProduceStorge},
            Halvern::TableColumn{"Storage", &TDHomelandConfig::m_Storage},
            Halvern::TableColumn{"UpdateType", &TDHomelandConfig::m_UpdateType},
            Halvern::TableColumn{"UpdateCount", &TDHomelandConfig::m_UpdateCount},
            Halvern::TableColumn{"UpdateTime", &TDHomelandConfig::m_UpdateTime},
            Halvern::TableColumn{"Icon", &TDHomelandConfig::m_Icon},
            Halvern::TableColumn{"Scale", &TDHomelandConfig::m_Scale}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    // The text getters return views, which own no characters: the text behind the row has to
    // outlive every view taken from it.
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view type() const { return m_Type; }
    // The per-level getters don't check against this value; they are bounded by the length of
    // their lists alone.
    [[nodiscard]] int maxLv() const { return m_MaxLv; }
    [[nodiscard]] int level() const { return m_Level; }
    [[nodiscard]] int produce() const { return m_Produce; }
    // The raw cell text with its separators; lstProduceSpeed() has the same cell as numbers.
    [[nodiscard]] std::string_view produceSpeed() const { return m_ProduceSpeed; }
    [[nodiscard]] std::string_view produceStorge() const { return m_ProduceStorge; }
    [[nodiscard]] std::string_view storage() const { return m_Storage; }
    [[nodiscard]] int updateType() const { return m_UpdateType; }
    [[nodiscard]] std::string_view updateCount() const { return m_UpdateCount; }
    [[nodiscard]] std::string_view updateTime() const { return m_UpdateTime; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] float scale() const { return m_Scale; }

    // --- per building level (lists of one entry per level; past the end the last entry)
    [[nodiscard]] const std::vector<int>& lstProduceSpeed() const { return m_LstProduceSpeed; }
    [[nodiscard]] const std::vector<int>& lstProduceStorge() const { return m_LstProduceStorge; }
    [[nodiscard]] const std::vector<int>& lstStorage() const { return m_LstStorage; }
    // Indexing this list directly follows the upgrade base: entry 0 is the upgrade from level 0,
    // whereas entry 0 of lstProduceSpeed() is level 1.
    [[nodiscard]] const std::vector<int>& lstUpdateCount() const { return m_LstUpdateCount; }
    [[nodiscard]] const std::vector<int>& lstUpdateTime() const { return m_LstUpdateTime; }
    // Levels count from 1 here; 0 with an error for a level below 1.
    [[nodiscard]] int GetProduceSpeed(int level) const;
    [[nodiscard]] int GetProduceStorge(int level) const;
    [[nodiscard]] int GetStorage(int level) const;
    // The upgrade from a level: levels count from 0 here; 0 with an error below 0.
    [[nodiscard]] int GetNextLevelNeedCount(int level) const;
    // For a building now at level 3 pass 3, not 4: the argument is the level being left, and it
    // picks the fourth entry.
    [[nodiscard]] int GetNextLevelNeedTime(int level) const;

    // Splits the five list cells; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    std::string_view m_Name;
    std::string_view m_Desc;
    std::string_view m_Type;
    int m_MaxLv = 0;
    int m_Level = 0;
    int m_Produce = 0;
    // The list cells are kept as text beside their split vectors, so Reset can be run again from
    // them.
    std::string_view m_ProduceSpeed;
    std::string_view m_ProduceStorge;
    std::string_view m_Storage;
    int m_UpdateType = 0;
    std::string_view m_UpdateCount;
    std::string_view m_UpdateTime;
    std::string_view m_Icon;
    float m_Scale = 0.f;

    // Shared lookup for lists that start at level 1. listName is used just in the error text.
    [[nodiscard]] int FromLevelOne(const std::vector<int>& list, int level, std::string_view listName) const;
    // Same contract for lists that start at level 0. Swapping the two lookups would shift each
    // answer by one entry without an error for most levels.
    [[nodiscard]] int FromLevelZero(const std::vector<int>& list, int level, std::string_view listName) const;

    // Filled by Reset alone, each assigned whole, so a repeated Reset replaces the old entries
    // instead of adding to them.
    std::vector<int> m_LstProduceSpeed;
    std::vector<int> m_LstProduceStorge;
    std::vector<int> m_LstStorage;
    std::vector<int> m_LstUpdateCount;
    std::vector<int> m_LstUpdateTime;
};

// Holds the building rows under an int key taken from the ID column.
class TDHomelandConfigTable : public Halvern::TDTable<TDHomelandConfigTable, TDHomelandConfig, int> {
public:
    static constexpr std::string_view kTableName = "HomelandConfig";
    // Declares to the table base that rows have data derived from their cells, here the five
    // vectors Reset fills.
    static constexpr bool kHasDerivedData = true;
    [[nodiscard]] static int KeyOf(const TDHomelandConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
