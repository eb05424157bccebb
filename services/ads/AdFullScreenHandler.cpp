/*
 * Guards the network's load and show requests with the unit's state: an accepted load moves NONE
 * to Loading, and an accepted show moves Loaded to Showing.
 */
#include "services/ads/AdFullScreenHandler.h"

#include "engine/scene/Time.h"
#include "framework/core/Log.h"
#include "services/ads/AdInterface.h"

namespace Halvern {

int AdFullScreenHandler::failedWaitDuration() const { return AdInterface::AD_FAILED_WAIT_DURATION; }

int AdFullScreenHandler::failedWaitAddOffset() const { return AdInterface::AD_FAILED_ADD_OFFSET; }

bool AdFullScreenHandler::PreLoadAd() {
    if (adState() != AdState::NONE || !HasUnitId()) return false;
    // Load answers are queued by AdHandler, so on the main thread even one given inside
    // DoPreLoadAd is applied after Loading is set.
    if (DoPreLoadAd()) {
        SetAdState(AdState::Loading);
        if (adInterface()) adInterface()->OnAdRequest(adConfig());
        Log::i("AD-PreLoadAd:{0} - Time:{1}", RowId(), Engine::Time::GetRealtimeSinceStartup());
    } else {
        Log::i("AD-PreLoadAd:{0} - Failed", RowId());
    }
    return adState() == AdState::Loading;
}

bool AdFullScreenHandler::ShowAd() {
    if (!isAdReady() || adState() != AdState::Loaded) return false;
    if (DoShowAd()) {
        SetAdState(AdState::Showing);
        MarkShowStarted();
        return true;
    }
    // The state was Loaded on entry, so this is true only if DoShowAd set Showing itself yet
    // returned false.
    return adState() == AdState::Showing;
}

}  // namespace Halvern
