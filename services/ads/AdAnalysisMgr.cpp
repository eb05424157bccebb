/*
 * Keeps one running count per ad interface in memory and mirrors it to the preferences on each
 * record. The stored value is read when an interface is first recorded, and from then on the
 * record in the map is the one counted.
 */
#include "services/ads/AdAnalysisMgr.h"

#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Halvern {

namespace {
constexpr int kReportEvery = 10;
}

void AdAnalysisMgr::RecordAdReward(const std::string& adInterface) {
    auto [it, isNew] = m_RecordMap.try_emplace(adInterface);
    AdRecord& record = it->second;
    if (isNew) {
        record.m_Key = adInterface;
        record.m_RewardCount = Engine::Preferences::GetInt(adInterface, 0);
    }
    ++record.m_RewardCount;
    Engine::Preferences::SetInt(adInterface, record.m_RewardCount);
    // A stored 19 becomes 20 and sends "Reward0-20" for the interface Reward0; 21 sends nothing.
    if (record.m_RewardCount % kReportEvery != 0) return;
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) {
        hub->CustomEvent("RewardCount", Engine::Value(Engine::Format("{0}-{1}", adInterface, record.m_RewardCount)));
    }
}

int AdAnalysisMgr::CountOf(const std::string& adInterface) const {
    const auto it = m_RecordMap.find(adInterface);
    return it == m_RecordMap.end() ? Engine::Preferences::GetInt(adInterface, 0) : it->second.m_RewardCount;
}

}  // namespace Halvern
