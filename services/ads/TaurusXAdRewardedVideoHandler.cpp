#include "services/ads/TaurusXAdRewardedVideoHandler.h"

#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

TaurusXAdRewardedVideoHandler::TaurusXAdRewardedVideoHandler() = default;

// The ad object goes first, so no network callback is running into this handler past here.
TaurusXAdRewardedVideoHandler::~TaurusXAdRewardedVideoHandler() { m_RewardVideoAd.reset(); }

std::string TaurusXAdRewardedVideoHandler::ToString() const { return "#OrvaneRewardVideo:" + RowId(); }

TaurusX::Ad* TaurusXAdRewardedVideoHandler::sdkAd() const { return m_RewardVideoAd.get(); }

bool TaurusXAdRewardedVideoHandler::DoPreLoadAd() {
    // The object loads its next ad on its own after a show or a failure.
    if (m_RewardVideoAd) return !m_RewardVideoAd->IsReady();
    m_RewardVideoAd = std::make_unique<TaurusX::RewardedVideoAd>(std::string(adConfig()->unitID()));
    TaurusX::RewardedVideoAd& ad = *m_RewardVideoAd;
    ad.OnAdLoaded().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkLoaded);
    ad.OnAdShown().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkShown);
    ad.OnAdClicked().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkClicked);
    ad.OnAdClosed().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkClosed);
    ad.OnAdFailedToLoad().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkFailed);
    ad.OnVideoCompleted().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkRewardNotice);
    ad.OnRewarded().Add(this, &TaurusXAdRewardedVideoHandler::OnSdkRewardNotice);
    ad.LoadAd();
    return true;
}

// The rewarded unit passes the error's full text.
void TaurusXAdRewardedVideoHandler::OnSdkFailed(const TaurusX::AdError& error) { HandleOnAdFailedToLoad(error.ToString()); }

}  // namespace Halvern
