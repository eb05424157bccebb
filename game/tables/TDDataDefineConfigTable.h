#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A named tuning number.
class TDDataDefineConfig : public Halvern::TDRow<TDDataDefineConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDDataDefineConfig::m_ID},
            Halvern::TableColumn{"DataValue", &TDDataDefineConfig::m_DataValue}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view iD() const { return m_ID; }
    [[nodiscard]] float dataValue() const { return m_DataValue; }

private:
    std::string_view m_ID;
    float m_DataValue = 0.f;
};

class TDDataDefineConfigTable : public Halvern::TDTable<TDDataDefineConfigTable, TDDataDefineConfig, std::string_view> {
public:
    static constexpr std::string_view kTableName = "DataDefineConfig";

    // --- the value of a setting, for its readers
    // The value of the key's row; 0 with an error naming the key when the table has no such
    // row, so a reader (a save being loaded, a battle) goes on with a neutral value.
    [[nodiscard]] static float GetValue(std::string_view key);
    // The same truncated to a whole number (counts and seconds).
    [[nodiscard]] static int GetCount(std::string_view key) { return static_cast<int>(GetValue(key)); }
    [[nodiscard]] static std::string_view KeyOf(const TDDataDefineConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
