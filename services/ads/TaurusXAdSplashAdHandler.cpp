/*
 * Shows a splash ad from an object that the first preload makes and later preloads keep.
 * Preloading sends no load request, and a show before any preload returns false.
 */
#include "services/ads/TaurusXAdSplashAdHandler.h"

#include "engine/platform/Screen.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/standins/TaurusXAds.h"

#include <string>

namespace Halvern {

TaurusXAdSplashAdHandler::TaurusXAdSplashAdHandler() = default;

// Defined here because the header only forward-declares SplashAd, and unique_ptr needs the
// complete type to delete it.
TaurusXAdSplashAdHandler::~TaurusXAdSplashAdHandler() = default;

bool TaurusXAdSplashAdHandler::DoPreLoadAd() {
    if (!m_SplashAd) m_SplashAd = std::make_unique<TaurusX::SplashAd>(TaurusX::TaurusXConfigUtil::GetAdUnitId(std::string(adConfig()->unitID())));
    return true;
}

bool TaurusXAdSplashAdHandler::DoShowAd() {
    if (!m_SplashAd) return false;
    const Engine::ScreenOrientation orientation = Engine::Screen::GetOrientation();
    // Both landscape directions count as landscape; any other value falls to portrait.
    const bool isLandscape = orientation == Engine::ScreenOrientation::kLandscapeLeft || orientation == Engine::ScreenOrientation::kLandscapeRight;
    m_SplashAd->Show(isLandscape ? TaurusX::SplashOrientation::Landscape : TaurusX::SplashOrientation::Portrait);
    return true;
}

}  // namespace Halvern
