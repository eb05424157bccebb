#pragma once

#include "framework/core/TSingleton.h"

namespace Halvern {

// The ads. On the desktop there is no ad network: the start-up calls are kept and counted,
// and no ad ever loads. Main thread.
class AdsMgr : public TSingleton<AdsMgr> {
public:
    // Once at start-up, after the tables are read: the ad configuration and placements.
    void InitAllAdData();
    // Starts loading every preloaded ad type (nothing loads on the desktop).
    void PreloadAllAd();

    [[nodiscard]] bool isAdDataInit() const { return m_IsAdDataInit; }
    [[nodiscard]] int preloadCount() const { return m_PreloadCount; }

private:
    friend class TSingleton<AdsMgr>;
    AdsMgr() = default;

    bool m_IsAdDataInit = false;
    int m_PreloadCount = 0;  // PreloadAllAd calls so far
};

}  // namespace Halvern
