/*
 * Drives one full-screen mixed ad. The first preload makes the ad object, subscribes to it and
 * gives it the interface's layout; each preload asks it to load. Showing raises m_IsShowing, and
 * the close callback lowers it through a step posted to the main thread.
 */
#include "services/ads/TaurusXAdMixFullScreenHandler.h"

#include "framework/core/SDKEventID.h"
#include "services/ads/TaurusXAdCalls.h"
#include "services/ads/TaurusXAdsAdapter.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

TaurusXAdMixFullScreenHandler::TaurusXAdMixFullScreenHandler() = default;

// The ad object goes first, so no network callback is running into this handler past here.
TaurusXAdMixFullScreenHandler::~TaurusXAdMixFullScreenHandler() { m_MixFullscreenAd.reset(); }

bool TaurusXAdMixFullScreenHandler::isAdReady() const { return TaurusXAdCalls::IsReady(m_MixFullscreenAd.get()); }

bool TaurusXAdMixFullScreenHandler::DoPreLoadAd() {
    if (!m_MixFullscreenAd) {
        m_MixFullscreenAd = std::make_unique<TaurusX::MixFullScreenAd>(std::string(adConfig()->unitID()));
        TaurusX::MixFullScreenAd& ad = *m_MixFullscreenAd;
        ad.OnAdLoaded().Add(this, &TaurusXAdMixFullScreenHandler::OnSdkLoaded);
        ad.OnAdFailedToLoad().Add(this, &TaurusXAdMixFullScreenHandler::OnSdkFailed);
        ad.OnAdShown().Add(this, &TaurusXAdMixFullScreenHandler::OnSdkShown);
        ad.OnAdClicked().Add(this, &TaurusXAdMixFullScreenHandler::OnSdkClicked);
        ad.OnAdClosed().Add(this, &TaurusXAdMixFullScreenHandler::OnSdkClosed);
        // The layout is read from the interface once, ahead of the first LoadAd; later preloads
        // keep it.
        ad.SetNativeAdLayout(TaurusXAdCalls::MixLayout(adInterface()));
    }
    m_MixFullscreenAd->LoadAd();
    return true;
}

// Returns false before the first preload. It does not test whether an ad is loaded; isAdReady
// answers that.
bool TaurusXAdMixFullScreenHandler::DoShowAd() {
    if (!m_MixFullscreenAd) return false;
    m_IsShowing = true;
    m_MixFullscreenAd->Show();
    return true;
}

void TaurusXAdMixFullScreenHandler::OnSdkFailed(const TaurusX::AdError& error) { HandleOnAdFailedToLoad(error.GetMessage()); }

// A click goes to the handler's own click handling first, then out as an SDK event through the
// adapter.
void TaurusXAdMixFullScreenHandler::OnSdkClicked() {
    HandleOnAdClick();
    TaurusXAdsAdapter::SendOnMainThread(SDKEventID::OnMixViewViewClicked);
}

// The posted step writes to this handler, so it carries the m_Life watch and does nothing if the
// handler is destroyed before it runs.
void TaurusXAdMixFullScreenHandler::OnSdkClosed() {
    // The unit is off screen before the interface hears of the close.
    TaurusXAdCalls::OnMainThread([this] { m_IsShowing = false; }, m_Life.Watch());
    HandleOnAdClosed();
}

}  // namespace Halvern
