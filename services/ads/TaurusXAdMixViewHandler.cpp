/*
 * Drives one mixed-view unit through a single network ad object, built and subscribed on the first
 * preload and reused for later ads until a clean drops it. Network events end in the base class's
 * HandleOn... methods. A show places the object before displaying it, and a hide requests the next
 * ad straight away. Show, hide and positioning each test the object for null, since they can run
 * before a preload or after a clean.
 */
#include "services/ads/TaurusXAdMixViewHandler.h"

#include "framework/core/SDKEventID.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/ads/TaurusXAdCalls.h"
#include "services/ads/TaurusXAdsAdapter.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

TaurusXAdMixViewHandler::TaurusXAdMixViewHandler() = default;

// The ad object goes first, so no network callback is running into this handler past here.
TaurusXAdMixViewHandler::~TaurusXAdMixViewHandler() { m_MixViewAd.reset(); }

bool TaurusXAdMixViewHandler::isAdReady() const { return TaurusXAdCalls::IsReady(m_MixViewAd.get()); }

bool TaurusXAdMixViewHandler::DoPreLoadAd() {
    // The object loads its next ad on its own after a show.
    if (m_MixViewAd) return !m_MixViewAd->IsReady();
    m_MixViewAd = std::make_unique<TaurusX::MixViewAd>(std::string(adConfig()->unitID()));
    TaurusX::MixViewAd& ad = *m_MixViewAd;
    // The listeners go on before LoadAd, so a result that comes back quickly is not missed.
    ad.OnAdLoaded().Add(this, &TaurusXAdMixViewHandler::OnSdkLoaded);
    ad.OnAdFailedToLoad().Add(this, &TaurusXAdMixViewHandler::OnSdkFailed);
    ad.OnAdShown().Add(this, &TaurusXAdMixViewHandler::OnSdkShown);
    ad.OnAdClicked().Add(this, &TaurusXAdMixViewHandler::OnSdkClicked);
    ad.SetNativeAdLayout(TaurusXAdCalls::MixLayout(adInterface()));
    const auto* mix = dynamic_cast<const AdMixAdInterface*>(adInterface());
    const int widthDp = mix ? TaurusX::DisplayMetricsUtil::PixelToDp(mix->width()) : 0;
    const int heightDp = mix ? TaurusX::DisplayMetricsUtil::PixelToDp(mix->height()) : 0;
    // A side of 0 or less leaves the Android size unset, while the express size below is set
    // regardless, with 0 by 0 when the interface is not a mixed one.
    if (mix && mix->width() > 0) ad.SetAndroidWidth(widthDp);
    if (mix && mix->height() > 0) ad.SetAndroidHeight(heightDp);
    ad.SetExpressAdSize(widthDp, heightDp);
    ad.LoadAd();
    return true;
}

void TaurusXAdMixViewHandler::SyncAdPosition() {
    const auto* mix = dynamic_cast<const AdMixAdInterface*>(adInterface());
    if (!m_MixViewAd || !mix) return;
    const auto [x, y] = mix->adCustomGrid();
    // With grid values 10 and 20, an anchor of -1 gives SetPosition(10, 20); an anchor of 2 gives
    // SetPositionRelative(2, 10, 20).
    if (mix->adMixPos() == -1) {
        m_MixViewAd->SetPosition(x, y);
    } else {
        m_MixViewAd->SetPositionRelative(mix->adMixPos(), x, y);
    }
}

bool TaurusXAdMixViewHandler::DoShowAd() {
    if (!m_MixViewAd) return false;
    m_IsShowing = true;
    SyncAdPosition();
    TaurusXAdCalls::ShowInScene(*m_MixViewAd, adInterface());
    return true;
}

void TaurusXAdMixViewHandler::DoHideAd() {
    m_IsShowing = false;
    if (!m_MixViewAd) return;
    m_MixViewAd->Hide();
    // The next mixed ad is asked for at once, so it is there when the view opens again.
    SetAdState(AdState::Loading);
    // Requested after the state is set, so a state change made by the load's result is not
    // overwritten with Loading.
    m_MixViewAd->LoadAd();
}

void TaurusXAdMixViewHandler::DoCleanAd() { m_MixViewAd.reset(); }

void TaurusXAdMixViewHandler::OnSdkFailed(const TaurusX::AdError& error) { HandleOnAdFailedToLoad(error.GetMessage()); }

void TaurusXAdMixViewHandler::OnSdkShown() {
    HandleOnAdOpened();
    // The flag is written on the main thread, and the life token cancels the step if the handler
    // is destroyed before it runs.
    TaurusXAdCalls::OnMainThread([this] { m_IsShowing = true; }, m_Life.Watch());
}

void TaurusXAdMixViewHandler::OnSdkClicked() {
    HandleOnAdClick();
    TaurusXAdsAdapter::SendOnMainThread(SDKEventID::OnMixViewViewClicked);
}

}  // namespace Halvern
