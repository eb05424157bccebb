#include "services/ads/TaurusXAdInterstitialHandler.h"

#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

TaurusXAdInterstitialHandler::TaurusXAdInterstitialHandler() = default;

// The ad object goes first, so no network callback is running into this handler past here.
TaurusXAdInterstitialHandler::~TaurusXAdInterstitialHandler() { m_InterstitialAd.reset(); }

std::string TaurusXAdInterstitialHandler::ToString() const { return "#OrvaneInterstitial:" + RowId(); }

TaurusX::Ad* TaurusXAdInterstitialHandler::sdkAd() const { return m_InterstitialAd.get(); }

bool TaurusXAdInterstitialHandler::DoPreLoadAd() {
    if (!HasUnitId()) return false;
    // The object loads its next ad on its own after a show or a failure.
    if (m_InterstitialAd) return true;
    m_InterstitialAd = std::make_unique<TaurusX::InterstitialAd>(std::string(adConfig()->unitID()));
    TaurusX::InterstitialAd& ad = *m_InterstitialAd;
    ad.OnAdLoaded().Add(this, &TaurusXAdInterstitialHandler::OnSdkLoaded);
    ad.OnAdShown().Add(this, &TaurusXAdInterstitialHandler::OnSdkShown);
    ad.OnAdClosed().Add(this, &TaurusXAdInterstitialHandler::OnSdkClosed);
    ad.OnAdFailedToLoad().Add(this, &TaurusXAdInterstitialHandler::OnSdkFailedMessage);
    ad.LoadAd();
    return true;
}

}  // namespace Halvern
