/*
 * Registers the components of the ads with the registry passed in, by calling each class's own
 * RegisterComponent once. The fields a class exposes are listed in that class, so a new field
 * needs no change here, while a new ad component needs its own call.
 */
#include "services/ads/AdComponents.h"

#include "services/ads/ADVideoPanel.h"
#include "services/ads/AdBannerView.h"
#include "services/ads/AdDisplayer.h"
#include "services/ads/AdMixViewView.h"
#include "services/ads/AdTestPanel.h"
#include "services/ads/NativeAdHandler.h"
#include "services/ads/NativeAdPanel.h"
#include "services/ads/NativeAdView.h"
#include "services/ads/SplashPanel.h"
#include "services/standins/TaurusXAdScreen.h"

namespace Halvern {

void RegisterAdComponents(Engine::ComponentRegistry& registry) {
    NativeAdHandler::RegisterComponent(registry);
    NativeAdView::RegisterComponent(registry);
    NativeAdPanel::RegisterComponent(registry);
    // The video panel's rows are a component of their own: ADVideoPanel looks for a VideoItem on
    // each cell and leaves a cell without one unbound.
    VideoItem::RegisterComponent(registry);
    ADVideoPanel::RegisterComponent(registry);
    AdTestPanel::RegisterComponent(registry);
    AdDisplayer::RegisterComponent(registry);
    AdBannerView::RegisterComponent(registry);
    AdMixViewView::RegisterComponent(registry);
    Fenmark::Game::SplashPanel::RegisterComponent(registry);
    TaurusX::TaurusXAdScreen::RegisterComponent(registry);  // the network's placeholder ad
}

}  // namespace Halvern
