/*
 * Drives one banner ad object through preload, show, hide and refresh, and passes its callbacks on
 * to the inherited handling. The first preload makes the object, so show and refresh return false
 * until then. m_IsShowing, set by show and cleared by hide, decides whether a refresh may load.
 */
#include "services/ads/TaurusXAdBannerHandler.h"

#include "services/ads/AdInterface.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

TaurusXAdBannerHandler::TaurusXAdBannerHandler() = default;

// The ad object goes first, so no network callback is running into this handler past here.
TaurusXAdBannerHandler::~TaurusXAdBannerHandler() { m_BannerView.reset(); }

std::string TaurusXAdBannerHandler::ToString() const { return "#OrvaneBanner:" + RowId(); }

bool TaurusXAdBannerHandler::DoPreLoadAd() {
    if (!HasUnitId()) return false;
    // Made and subscribed once; adding the callbacks again on each preload would report one load
    // several times.
    if (!m_BannerView) {
        m_BannerView = std::make_unique<TaurusX::BannerAd>(std::string(adConfig()->unitID()));
        m_BannerView->OnAdLoaded().Add(this, &TaurusXAdBannerHandler::OnSdkLoaded);
        m_BannerView->OnAdFailedToLoad().Add(this, &TaurusXAdBannerHandler::OnSdkFailed);
        m_BannerView->OnAdShown().Add(this, &TaurusXAdBannerHandler::OnSdkShown);
        m_BannerView->OnAdClosed().Add(this, &TaurusXAdBannerHandler::OnSdkClosed);
    }
    m_BannerView->LoadAd();
    return true;
}

bool TaurusXAdBannerHandler::DoShowAd() {
    if (!m_BannerView) return false;
    m_IsShowing = true;
    const AdInterface* owner = adInterface();
    // Without an interface the position falls back to Bottom, which is why owner is used unchecked
    // in the CustomDefine branch.
    const AdPosition position = owner ? owner->adPosition() : AdPosition::Bottom;
    if (position == AdPosition::CustomDefine) {
        const auto [x, y] = owner->adCustomGrid();
        m_BannerView->SetPosition(x, y);
    } else {
        // The cast carries over the number alone, so both enums must number their anchors alike.
        m_BannerView->SetPosition(static_cast<TaurusX::AdPosition>(static_cast<int>(position)));
    }
    m_BannerView->Show();
    return true;
}

void TaurusXAdBannerHandler::DoHideAd() {
    m_IsShowing = false;
    if (m_BannerView) m_BannerView->Hide();
}

bool TaurusXAdBannerHandler::DoRefreshAd() {
    if (!m_IsShowing || !m_BannerView) return false;
    // Set before LoadAd, so a result reported during that call is not overwritten by Loading.
    SetAdState(AdState::Loading);
    m_BannerView->LoadAd();
    return true;
}

void TaurusXAdBannerHandler::OnSdkFailed(const TaurusX::AdError& error) { HandleOnAdFailedToLoad(error.GetMessage()); }

}  // namespace Halvern
