/*
 * Guards the load and show steps of a mixed unit, leaving the network calls to the Do... methods
 * and moving the state only when those succeed.
 */
#include "services/ads/AdMixHandler.h"

#include "framework/core/Log.h"
#include "services/ads/AdEventLogger.h"
#include "services/ads/AdInterface.h"

namespace Halvern {

bool AdMixHandler::PreLoadAd() {
    if (adState() != AdState::NONE || !HasUnitId()) return false;
    if (DoPreLoadAd()) {
        SetAdState(AdState::Loading);
        if (adInterface()) adInterface()->adLogger().LogRequest(adConfig());
    } else {
        // A refused request leaves the state at NONE, so the next PreLoadAd may try again without
        // a retry wait.
        Log::i("AD-PreLoadAd:{0} - Failed", RowId());
    }
    return adState() == AdState::Loading;
}

bool AdMixHandler::ShowAd() {
    if (!isAdReady()) return false;
    if (DoShowAd()) {
        SetAdState(AdState::Showing);
        MarkShowStarted();
        return true;
    }
    return adState() == AdState::Showing;
}

void AdMixHandler::HideAd() {
    // ShowAd changes adState() but not m_IsShowing; the network subclass has to set that flag, or
    // HideAd and RefreshAd do nothing.
    if (m_IsShowing) DoHideAd();
}

void AdMixHandler::RefreshAd() {
    if (m_IsShowing) (void)DoRefreshAd();
}

}  // namespace Halvern
