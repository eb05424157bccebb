#pragma once

#include "framework/core/TSingleton.h"

#include <map>
#include <string>

namespace Halvern {

// Counts ad impressions per ad interface, kept in the preferences under the interface's
// name, and reports every tenth one ("RewardCount"). Made on first use; main thread.
class AdAnalysisMgr : public TSingleton<AdAnalysisMgr> {
public:
    struct AdRecord {
        std::string m_Key;       // the interface name
        int m_RewardCount = 0;   // impressions counted
    };

    void RecordAdReward(const std::string& adInterface);
    [[nodiscard]] int CountOf(const std::string& adInterface) const;

private:
    friend class TSingleton<AdAnalysisMgr>;
    AdAnalysisMgr() = default;

    std::map<std::string, AdRecord> m_RecordMap;
};

}  // namespace Halvern
