#pragma once

#include "engine/base/DateTime.h"
#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Halvern {

struct AdsUnitConfig;

// An ad unit of an ad network, with the ad interface that owns it.
class TDAdConfig : public Halvern::TDRow<TDAdConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAdConfig::m_Id},
            Halvern::TableColumn{"AdType", &TDAdConfig::m_AdType},
            Halvern::TableColumn{"AdInterface", &TDAdConfig::m_AdInterface},
            Halvern::TableColumn{"AdPlatform", &TDAdConfig::m_AdPlatform},
            Halvern::TableColumn{"Ecpm", &TDAdConfig::m_Ecpm},
            Halvern::TableColumn{"Keyword", &TDAdConfig::m_Keyword},
            Halvern::TableColumn{"Gender", &TDAdConfig::m_Gender},
            Halvern::TableColumn{"Birthday", &TDAdConfig::m_Birthday},
            Halvern::TableColumn{"ForFamilies", &TDAdConfig::m_ForFamilies},
            Halvern::TableColumn{"ForChild", &TDAdConfig::m_ForChild},
            Halvern::TableColumn{"UnitIDAndroid", &TDAdConfig::m_UnitIDAndroid},
            Halvern::TableColumn{"UnitIDIos", &TDAdConfig::m_UnitIDIos}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] int adType() const { return m_AdType; }
    [[nodiscard]] std::string_view adInterface() const { return m_AdInterface; }
    [[nodiscard]] const std::string& adPlatform() const { return m_AdPlatform; }  // lower case
    [[nodiscard]] int ecpm() const { return m_Ecpm; }
    [[nodiscard]] std::string_view keyword() const { return m_Keyword; }
    [[nodiscard]] int gender() const { return m_Gender; }
    [[nodiscard]] std::string_view birthday() const { return m_Birthday; }
    [[nodiscard]] bool forFamilies() const { return m_ForFamilies; }
    [[nodiscard]] bool forChild() const { return m_ForChild; }
    [[nodiscard]] std::string_view unitIDAndroid() const { return m_UnitIDAndroid; }
    [[nodiscard]] std::string_view unitIDIos() const { return m_UnitIDIos; }

    // The Android unit id (the one this build serves).
    [[nodiscard]] std::string_view unitID() const { return m_UnitIDAndroid; }
    // Birthday held year, month and day of a real date.
    [[nodiscard]] bool isBirthDayConfiged() const { return m_IsBirthDayConfiged; }
    [[nodiscard]] Engine::DateTime GetBirthDayTime() const { return m_BirthdayTime; }

    // Reads the birthday and lower-cases the platform; the table calls it after each row is added.
    void Reset();

private:
    std::string_view m_Id;
    int m_AdType = 0;
    std::string_view m_AdInterface;
    std::string m_AdPlatform;  // lower-cased by Reset
    int m_Ecpm = 0;
    std::string_view m_Keyword;
    int m_Gender = 0;
    std::string_view m_Birthday;
    bool m_ForFamilies = false;
    bool m_ForChild = false;
    std::string_view m_UnitIDAndroid;
    std::string_view m_UnitIDIos;
    bool m_IsBirthDayConfiged = false;
    Engine::DateTime m_BirthdayTime;
};

class TDAdConfigTable : public Halvern::TDTable<TDAdConfigTable, TDAdConfig, std::string_view> {
public:
    static constexpr std::string_view kTableName = "ad_config";
    static constexpr bool kHasDerivedData = true;
    static constexpr std::string_view kDuplicateLogName = "TDConfigTable";

    // The units of an ad interface (exact name), in file order.
    [[nodiscard]] static std::vector<const TDAdConfig*> GetAdDataByInterface(std::string_view interfaceName);
    // The units of a platform (trimmed, letter case ignored), in file order.
    [[nodiscard]] static std::vector<const TDAdConfig*> GetAdDataByPlatform(std::string_view platform);
    [[nodiscard]] static std::vector<const TDAdConfig*> GetAdDataByPlatformAndType(std::string_view platform, int type);
    // Replaces every row with units given in code, in order (the Android unit id serves both
    // platforms; a repeated id keeps its first unit, as in the file). A unit whose texts
    // hold a tab or a line break is left out with a warning. Nothing in the game calls it.
    static bool RefreshDataList(const std::vector<AdsUnitConfig>& unitConfigs);
};

}  // namespace Halvern
