/*
 * Connects the ad, analytics, social and SDK start-up code to hooks that the framework and the
 * game call without knowing these services. InstallServicesLayer files the table slots, panels,
 * components and adapters first, then hands over two hook objects and a set of lambdas. Most of
 * the lambdas look their manager up when they are called, so installing them does not run the
 * managers' work. The two hook classes translate between the framework's plain arguments and the
 * services' own types.
 */
#include "services/setup/ServicesSetup.h"

#include "framework/core/ServiceHooks.h"
#include "framework/ui/PanelDeclaration.h"
#include "game/boot/GameBootHooks.h"
#include "game/boot/GamePanels.h"
#include "game/core/SDKUI.h"
#include "game/tables/PreloadTableRegistry.h"
#include "game/ui/RatePanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "services/ads/AdComponents.h"
#include "services/ads/AdDisplayer.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsAnalysisMgr.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TaurusXAdsAdapter.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/app/AppServiceComponents.h"
#include "services/attribution/AppsflyerDataAdapter.h"
#include "services/embed/EmbedSDKAdapter.h"
#include "services/facebook/FacebookComponents.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/sdk/SDKMgr.h"
#include "services/social/SocialMgr.h"
#include "services/social/TDSocialAdapterTable.h"

namespace Fenmark::Game {

namespace {

// The framework's analytics calls (ad clicks and the like) go to the hub, all but attribution
// unless the caller asks for it.
class HubAnalyticsHook : public Halvern::IAnalyticsHook {
public:
    // An event that arrives while there is no hub is dropped, not queued.
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) hub->CustomEvent(eventName, tag);
    }
    void CustomEventWithAttribution(const std::string& eventName, const std::string& tag) override {
        if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) hub->CustomEventWithAppsflyer(eventName, tag);
    }
};

// The framework's ad calls: readiness by interface and by mixed-view placement, and the
// display, which the ad displayer runs.
class AdsMgrHook : public Halvern::IAdHook {
public:
    // An interface name the ads manager does not know counts as not ready.
    bool IsAdReady(const std::string& adInterface) override {
        const Halvern::AdInterface* found = Halvern::AdsMgr::S().GetAdInterface(adInterface);
        return found && found->isAdReady();
    }
    // Three conditions in order: the placement exists, its own timing allows a show now, and its
    // interface at index 0 has an ad. Interfaces further down the placement's list are not asked,
    // so a ready one behind an unready first still answers false.
    bool IsMixViewAdReady(const std::string& placementId) override {
        Halvern::AdsMgr& ads = Halvern::AdsMgr::S();
        const Halvern::AdPlacement* placement = ads.GetAdPlacement(placementId);
        if (!placement || !placement->IsTimeShowAble()) return false;
        const Halvern::AdInterface* first = ads.GetAdInterfaceByPlacementID(placementId, 0);
        return first && first->isAdReady();
    }
    // The request is taken by value so that its callback can be moved into the displayer's, which
    // may run after this call has returned. The placement and the force flag are read from the
    // request separately and are not touched by that move.
    void Show(Halvern::AdShowRequest request, const std::string& tag) override {
        auto builder = Halvern::AdDisplayer::Builder();
        builder->SetPlacementID(request.placementId)
            .SetForceShow(request.forceShow)
            .SetOnAdShowResultCallback([onResult = std::move(request.onResult)](bool isShown, bool isRewarded, bool isClicked,
                                                                               const std::string& rewardId) {
                // The displayer's four separate results become one outcome object. A caller may
                // leave the callback empty, hence the test.
                if (onResult) onResult(Halvern::AdShowOutcome{isShown, isRewarded, isClicked, rewardId});
            });
        builder->Show(tag);
    }
};

}  // namespace

void ProvideServicesPanels() {
    // The ad components are registered before the panel that is declared next.
    Halvern::RegisterAdComponents(Engine::ComponentRegistry::Get());
    GamePanels::ProvidePanel(DECLARE_PANEL(Halvern::AdDisplayer, SDKUI::AdDisplayer, "Common/AdDisplayer",
                                           {.singleton = false, .cacheCount = 1}));
}

void InstallServicesLayer() {
    using Slot = PreloadTableRegistry::Slot;
    // Each slot receives a function instead of the table's metadata itself, so the metadata is
    // fetched when the registry asks for it.
    PreloadTableRegistry::Install(Slot::SocialAdapter, [] { return Halvern::TDSocialAdapterTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdConfig, [] { return Halvern::TDAdConfigTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdPlacement, [] { return Halvern::TDAdPlacementTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdNativeView, [] { return Halvern::TDAdNativeViewTable::metaData(); });

    ProvideServicesPanels();
    // Interstitials wait for the player-value pacing's gate.
    Halvern::AdInterface::SetInterstitialGate([] { return Halvern::AdsAnalysisMgr::S().IsInterAvailable(); });
    Halvern::RegisterAppServiceComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFacebookComponents(Engine::ComponentRegistry::Get());  // panels no id opens
    Halvern::TaurusXAdsAdapter::Register();
    Halvern::AppsflyerDataAdapter::Register();
    Halvern::EmbedSDKAdapter::Register();

    // The hooks are handed over by address, so both objects are function statics: they outlive
    // this call, and a second call passes the same objects again.
    static HubAnalyticsHook s_Analytics;
    Halvern::ServiceHooks::SetAnalytics(&s_Analytics);
    Halvern::ServiceHooks::SetPermissions(&Halvern::AndroidPermissionsManager::Hook());
    static AdsMgrHook s_Ads;
    Halvern::ServiceHooks::SetAds(&s_Ads);
    // Sharing and the store's rating page go through the social manager the SDK start-up starts.
    Halvern::ServiceHooks::SetShare([](const std::string& title, const std::string& text, const std::string& url) {
        // The manager is looked up at each share, so a replaced or later created one is found.
        Halvern::SocialMgr::S().ShareTextWithURL(title, text, url);
    });
    RatePanel::SetOpenMarketRatePage([] { Halvern::SocialMgr::S().OpenMarketRatePage(); });

    GameBootHooks& hooks = GameBootHooks::Get();
    hooks.sdkInit = [] {
        // Without an SDK manager the start-up step is skipped and the caller is not told.
        if (Halvern::SDKMgr* sdk = Halvern::SDKMgr::S()) sdk->Init();
    };
    // The start process asks once the tables are read; the ad data also wait for the adapter.
    hooks.initAllAdData = [] {
        Halvern::AdsMgr& ads = Halvern::AdsMgr::S();
        // The mark comes first, so the initialisation that follows already sees the tables as
        // read.
        ads.MarkTablesRead();
        ads.InitAllAdData();
    };
    hooks.preloadAllAd = [] { Halvern::AdsMgr::S().PreloadAllAd(); };
    // The two referrer questions belong together: the answer about the user's origin rests on the
    // referrer, so the first tells whether that has been settled.
    hooks.isInstallReferrerInit = [] { return Halvern::InstallReferrerMgr::S().isInit(); };
    hooks.isNonOrganicUser = [] { return Halvern::InstallReferrerMgr::S().isNonOrganicUser(); };
}

}  // namespace Fenmark::Game
