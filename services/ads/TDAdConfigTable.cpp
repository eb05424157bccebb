/*
 * Prepares ad unit rows and searches them. Reset works out a row's birthday date and lower-cases
 * its platform; the queries then filter the rows with FindAll and return pointers to the matches.
 * RefreshDataList fills the table from code by writing the units as table text and passing it to
 * Parse.
 */
#include "services/ads/TDAdConfigTable.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "services/ads/AdsUnitConfig.h"

namespace Halvern {

void TDAdConfig::Reset() {
    if (!m_Birthday.empty()) {
        // A birthday of 1990_5_12 becomes year 1990, month 5, day 12; parts after the third are
        // ignored.
        const std::vector<std::string_view> parts = Engine::SplitViews(m_Birthday, '_');
        std::int32_t year = 0;
        std::int32_t month = 0;
        std::int32_t day = 0;
        // Three whole numbers that make no date leave the birthday unset.
        if (parts.size() >= 3 && Engine::TryParseInt(parts[0], year) && Engine::TryParseInt(parts[1], month) &&
            Engine::TryParseInt(parts[2], day) && Engine::DateTime::TryCreate(year, month, day, 0, 0, 0, 0, m_BirthdayTime)) {
            m_IsBirthDayConfiged = true;
        }
    }
    m_AdPlatform = Engine::ToLower(m_AdPlatform);
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByInterface(std::string_view interfaceName) {
    return FindAll([interfaceName](const TDAdConfig& row) { return row.adInterface() == interfaceName; });
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    const std::string wanted = Engine::ToLower(Engine::Trim(platform));
    // Reset lower-cases the stored platform but does not trim it, so the row's side is trimmed
    // here as well as the wanted name.
    return FindAll([&wanted](const TDAdConfig& row) { return Engine::ToLower(Engine::Trim(row.adPlatform())) == wanted; });
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByPlatformAndType(std::string_view platform, int type) {
    const std::string wanted = Engine::ToLower(Engine::Trim(platform));
    return FindAll([&wanted, type](const TDAdConfig& row) {
        return row.adType() == type && Engine::ToLower(Engine::Trim(row.adPlatform())) == wanted;
    });
}

bool TDAdConfigTable::RefreshDataList(const std::vector<AdsUnitConfig>& unitConfigs) {
    // The units become table text read by the table's own parser, so rows own their texts
    // and follow the file's rules.
    std::string text =
        "Ad units given in code\t\t\t\t\t\t\t\t\t\t\t\n"
        "string\tint\tstring\tstring\tint\tstring\tint\tstring\tbool\tbool\tstring\tstring\n"
        "Id\tAdType\tAdInterface\tAdPlatform\tEcpm\tKeyword\tGender\tBirthday\tForFamilies\tForChild\tUnitIDAndroid\tUnitIDIos\n";
    for (const AdsUnitConfig& unit : unitConfigs) {
        // One search over the joined texts covers all four; a tab inside one would shift the later
        // columns, and a line break would split the row.
        const std::string joined = unit.Id + unit.AdInterface + unit.AdPlatform + unit.UnitIDAndroid;
        if (joined.find_first_of("\t\r\n") != std::string::npos) {
            Log::w("TDAdConfig: the unit {0} given in code holds a tab or a line break; it is left out", unit.Id);
            continue;
        }
        // Twelve fields in the header's order: Keyword and Birthday stay empty, Gender is 0, and
        // {5} fills both unit id columns. The empty Birthday makes Reset skip the date.
        text += Engine::Format("{0}\t{1}\t{2}\t{3}\t{4}\t\t0\t\tfalse\tfalse\t{5}\t{5}\n", unit.Id, unit.AdType, unit.AdInterface,
                               Engine::ToLower(unit.AdPlatform), unit.Ecpm, unit.UnitIDAndroid);
    }
    const TableBytes bytes(text.begin(), text.end());
    return Parse(&bytes);
}

}  // namespace Halvern
