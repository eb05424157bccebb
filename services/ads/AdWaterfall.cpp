/*
 * Keeps one network's units sorted by eCPM and, on a repeating timer, asks the best idle one to
 * load; Rebuild has to run after handlers are added, because the load pass takes list order for
 * rank.
 */
#include "services/ads/AdWaterfall.h"

#include "services/ads/AdFullScreenInterface.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdTimers.h"

#include <algorithm>

namespace Halvern {

AdWaterfall::AdWaterfall(AdFullScreenInterface* adInterface, IAdAdapter* adapter)
    : m_AdInterface(adInterface), m_AdAdapter(adapter) {}

// The timer's callback points at this object, so it must not outlive it.
AdWaterfall::~AdWaterfall() { AdTimers::Cancel(m_ReloadTimer); }

void AdWaterfall::Rebuild() {
    std::stable_sort(m_AdHandler.begin(), m_AdHandler.end(),
                     [](const AdHandler* a, const AdHandler* b) { return a->ecpm() > b->ecpm(); });
}

void AdWaterfall::PreLoadAd() {
    // A post that found no timer left -1 here, so a later call tries again.
    if (m_ReloadTimer > 0) return;
    m_ReloadTimer = AdTimers::PostReal(Run<int>(this, &AdWaterfall::OnLoadTimeTick), AdInterface::FULLSCREEN_AD_LOAD_OFFSET, -1);
}

void AdWaterfall::OnLoadTimeTick(int /*count*/) {
    if (m_AdHandler.empty()) return;
    if (m_AdInterface->GetAlreadyLoadCount() >= AdInterface::MAX_LOADED_AD_COUNT) return;
    m_AdInterface->CheckAdState();
    int candidate = -1;
    // Units that are loading, failed or disabled are passed over. States Failed, NONE, Loaded give
    // unit 1; Loaded, NONE give no load at all.
    for (int i = 0; i < static_cast<int>(m_AdHandler.size()); ++i) {
        const AdHandler* handler = m_AdHandler[static_cast<std::size_t>(i)];
        if (!handler->isAdHandleEnable()) continue;
        if (handler->adState() == AdState::Loaded) return;  // a unit at least as good holds an ad
        if (handler->adState() == AdState::NONE) {
            candidate = i;
            break;
        }
    }
    if (candidate < 0) return;
    AdHandler* handler = m_AdHandler[static_cast<std::size_t>(candidate)];
    if (m_AdInterface->CalcualteHandlerSortInLoadedAd(handler->ecpm()) > 1) return;
    m_LastLoadingIndex = candidate;
    (void)handler->PreLoadAd();
}

}  // namespace Halvern
