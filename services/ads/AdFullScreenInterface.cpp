/*
 * Loads ads through one waterfall per network and shows the first unit in the interface's list
 * that is ready and accepts, one show at a time. Setup has a fixed order: BeforeAdHandlerInit
 * makes the slots, ProcessNewAdHandler files each unit, AfterAdHandlerInit rebuilds the
 * waterfalls. A successful show starts a watch timer and regained focus a shorter one; either
 * settles a show that is still open.
 */
#include "services/ads/AdFullScreenInterface.h"

#include "framework/core/Log.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdTimers.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/IAdAdapter.h"
#include "services/ads/TDAdConfigTable.h"

namespace Halvern {

AdFullScreenInterface::~AdFullScreenInterface() {
    AdTimers::Cancel(m_ShowWatchTimer);
    AdTimers::Cancel(m_FocusWatchTimer);
}

void AdFullScreenInterface::BeforeAdHandlerInit() {
    if (m_IsWaterfallArrayMade) return;
    m_IsWaterfallArrayMade = true;
    // A negative platform count is raised to 0, since the cast would turn it into a huge size.
    m_AdWaterfalls.resize(static_cast<std::size_t>(std::max(AdsMgr::S().platformCount(), 0)));
}

// Creates a waterfall on first use, so a network without units leaves a null slot that the loops
// below skip. With 3 platforms, indexes 0 to 2 are valid; -1 or 3 is logged and gives null.
AdWaterfall* AdFullScreenInterface::FindWaterfall(IAdAdapter* adapter) {
    if (!adapter || !m_IsWaterfallArrayMade) return nullptr;
    const int index = adapter->platformIndex();
    if (index < 0 || index >= static_cast<int>(m_AdWaterfalls.size())) {
        Log::e("AD-Invalid AdWaterfall Index");
        return nullptr;
    }
    std::unique_ptr<AdWaterfall>& slot = m_AdWaterfalls[static_cast<std::size_t>(index)];
    if (!slot) slot = std::make_unique<AdWaterfall>(this, adapter);
    return slot.get();
}

void AdFullScreenInterface::ProcessNewAdHandler(AdHandler* handler) {
    if (AdWaterfall* waterfall = FindWaterfall(handler->adAdapter())) {
        waterfall->AddAdHandler(handler);
    } else {
        Log::e("AD-Not Find Waterfall For handler");
    }
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->Rebuild();
    }
}

void AdFullScreenInterface::PreLoadAd() {
    for (auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->PreLoadAd();
    }
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfig* row) {
    AdInterface::OnAdLoad(row);
    CheckAdState();
}

bool AdFullScreenInterface::ShowAd(const std::string& rewardID) {
    if (m_IsShowing) return false;
    m_RewardID = rewardID;
    m_HasReward = false;
    for (AdHandler* handler : m_AdHandler) {
        // A ready unit may still refuse, in which case the next one is tried.
        if (!handler->isAdReady() || !handler->ShowAd()) continue;
        m_IsShowing = true;
        m_ShowingHandler = handler;
        AdTimers::Cancel(m_ShowWatchTimer);
        m_ShowWatchTimer = AdTimers::PostReal(Run<int>(this, &AdFullScreenInterface::OnShowWatchOver), kShowCloseTimeoutSeconds);
        CheckAdState();
        return true;
    }
    return false;
}

void AdFullScreenInterface::OnApplicationFocus(bool hasFocus) {
    // The close of a full-screen ad normally comes just after the game is back in front.
    if (!hasFocus || !m_IsShowing || m_FocusWatchTimer > 0) return;
    m_FocusWatchTimer = AdTimers::PostReal(Run<int>(this, &AdFullScreenInterface::OnFocusGraceOver), kFocusGraceSeconds);
}

void AdFullScreenInterface::OnShowWatchOver(int /*count*/) {
    m_ShowWatchTimer = -1;
    SettleUnclosedShow();
}

void AdFullScreenInterface::OnFocusGraceOver(int /*count*/) {
    // Cleared because the timer has fired; while the id is positive, OnApplicationFocus starts no
    // new grace.
    m_FocusWatchTimer = -1;
    SettleUnclosedShow();
}

void AdFullScreenInterface::SettleUnclosedShow() {
    if (!m_IsShowing) return;
    // Read before closing, because OnShowEnded clears m_ShowingHandler and the row is needed again
    // below.
    const TDAdConfig* row = m_ShowingHandler ? m_ShowingHandler->adConfig() : nullptr;
    Log::w("AD-Show of {0} on {1} got no close from the network; counted as closed",
           row ? row->id() : std::string_view("?"), m_AdInterfaceName);
    if (m_ShowingHandler) m_ShowingHandler->CloseUnansweredShow();
    if (m_IsShowing) OnAdClose(row);  // the unit had left its showing state already
}

// Stops both waits so that neither runs on into the next show and closes it early.
void AdFullScreenInterface::OnShowEnded() {
    m_ShowingHandler = nullptr;
    AdTimers::Cancel(m_ShowWatchTimer);
    AdTimers::Cancel(m_FocusWatchTimer);
}

int AdFullScreenInterface::GetAlreadyLoadCount() const {
    int count = 0;
    for (const AdHandler* handler : m_AdHandler) count += handler->adState() == AdState::Loaded ? 1 : 0;
    return count;
}

int AdFullScreenInterface::CalcualteHandlerSortInLoadedAd(int ecpm) const {
    int count = 0;
    for (const AdHandler* handler : m_AdHandler) {
        // Stopping here relies on m_AdHandler being sorted by falling eCPM. With Loaded units at
        // 50, 30, 30 and 10, an ecpm of 30 gives 3.
        if (handler->ecpm() < ecpm) break;
        count += handler->adState() == AdState::Loaded ? 1 : 0;
    }
    return count;
}

}  // namespace Halvern
