#include "services/ads/TDAdConfigTable.h"

#include "engine/base/StringUtil.h"

namespace Halvern {

void TDAdConfig::Reset() {
    if (!m_Birthday.empty()) {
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
    return FindAll([&wanted](const TDAdConfig& row) { return Engine::ToLower(Engine::Trim(row.adPlatform())) == wanted; });
}

std::vector<const TDAdConfig*> TDAdConfigTable::GetAdDataByPlatformAndType(std::string_view platform, int type) {
    const std::string wanted = Engine::ToLower(Engine::Trim(platform));
    return FindAll([&wanted, type](const TDAdConfig& row) {
        return row.adType() == type && Engine::ToLower(Engine::Trim(row.adPlatform())) == wanted;
    });
}

}  // namespace Halvern
