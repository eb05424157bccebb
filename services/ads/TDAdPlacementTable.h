/*
 * Holds placement settings as rows of plain values, in a table keyed by text. Columns maps nine
 * column names onto the members, and the accessors only read them back, so combining the settings
 * is left to the callers.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Halvern {

// A placement through which the game asks for ads.
class TDAdPlacement : public Halvern::TDRow<TDAdPlacement> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAdPlacement::m_Id},
            Halvern::TableColumn{"AdInterface0", &TDAdPlacement::m_AdInterface0},
            Halvern::TableColumn{"AdInterface1", &TDAdPlacement::m_AdInterface1},
            Halvern::TableColumn{"IsEnable", &TDAdPlacement::m_IsEnable},
            Halvern::TableColumn{"RewardWhenDisable", &TDAdPlacement::m_RewardWhenDisable},
            Halvern::TableColumn{"DisplayPrecent", &TDAdPlacement::m_DisplayPrecent},
            Halvern::TableColumn{"TimeInterval", &TDAdPlacement::m_TimeInterval},
            Halvern::TableColumn{"TimeIntervalGroup", &TDAdPlacement::m_TimeIntervalGroup},
            Halvern::TableColumn{"MaxWaitTime", &TDAdPlacement::m_MaxWaitTime}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] std::string_view adInterface0() const { return m_AdInterface0; }
    [[nodiscard]] std::string_view adInterface1() const { return m_AdInterface1; }
    // The other accessors do not consult this flag: a disabled placement still returns its
    // interfaces and intervals, so a caller has to test it.
    [[nodiscard]] bool isEnable() const { return m_IsEnable; }
    [[nodiscard]] bool rewardWhenDisable() const { return m_RewardWhenDisable; }
    [[nodiscard]] int displayPrecent() const { return m_DisplayPrecent; }
    [[nodiscard]] int timeInterval() const { return m_TimeInterval; }
    [[nodiscard]] int timeIntervalGroup() const { return m_TimeIntervalGroup; }
    [[nodiscard]] int maxWaitTime() const { return m_MaxWaitTime; }

private:
    std::string_view m_Id;
    std::string_view m_AdInterface0;
    std::string_view m_AdInterface1;
    // A row starts disabled, with no reward and zero in its numbers, until its columns are read.
    bool m_IsEnable = false;
    bool m_RewardWhenDisable = false;
    int m_DisplayPrecent = 0;
    int m_TimeInterval = 0;
    int m_TimeIntervalGroup = 0;
    int m_MaxWaitTime = 0;
};

// There is no kHasDerivedData here, unlike in TDAdConfigTable, as the row works nothing out from
// its columns.
class TDAdPlacementTable : public Halvern::TDTable<TDAdPlacementTable, TDAdPlacement, std::string_view> {
public:
    static constexpr std::string_view kTableName = "ad_placement";
};

}  // namespace Halvern
