#include "services/ads/TaurusXFullScreenHandler.h"

#include "services/ads/TaurusXAdCalls.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

bool TaurusXFullScreenHandler::isAdReady() const { return TaurusXAdCalls::IsReady(sdkAd()); }

bool TaurusXFullScreenHandler::ShowAd() {
    // The network's object alone says whether an ad is there, whatever this unit's state.
    if (!isAdReady()) return false;
    m_IsShowRewarded = false;
    if (DoShowAd()) {
        SetAdState(AdState::Showing);
        MarkShowStarted();
        return true;
    }
    return adState() == AdState::Showing;
}

bool TaurusXFullScreenHandler::DoShowAd() {
    TaurusX::Ad* ad = sdkAd();
    if (!ad) return false;
    TaurusXAdCalls::ShowInScene(*ad, adInterface());
    return true;
}

void TaurusXFullScreenHandler::OnSdkFailedMessage(const TaurusX::AdError& error) { HandleOnAdFailedToLoad(error.GetMessage()); }

void TaurusXFullScreenHandler::OnSdkRewardNotice() {
    // The network sends video-completed and rewarded for one watched video, sometimes more
    // than once: the player earns one reward per show.
    if (!m_IsShowRewarded.exchange(true)) HandleOnAdRewarded();
}

}  // namespace Halvern
