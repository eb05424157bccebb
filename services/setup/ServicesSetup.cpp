#include "services/setup/ServicesSetup.h"

#include "framework/core/ServiceHooks.h"
#include "game/boot/GameBootHooks.h"
#include "game/tables/PreloadTableRegistry.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/sdk/AndroidPermissionsManager.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/sdk/SDKMgr.h"
#include "services/social/TDSocialAdapterTable.h"

namespace Fenmark::Game {

namespace {

// The framework's analytics calls (ad clicks and the like) go to the hub, all but attribution.
class HubAnalyticsHook : public Halvern::IAnalyticsHook {
public:
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) hub->CustomEvent(eventName, tag);
    }
};

}  // namespace

void InstallServicesLayer() {
    using Slot = PreloadTableRegistry::Slot;
    PreloadTableRegistry::Install(Slot::SocialAdapter, [] { return Halvern::TDSocialAdapterTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdConfig, [] { return Halvern::TDAdConfigTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdPlacement, [] { return Halvern::TDAdPlacementTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdNativeView, [] { return Halvern::TDAdNativeViewTable::metaData(); });

    static HubAnalyticsHook s_Analytics;
    Halvern::ServiceHooks::SetAnalytics(&s_Analytics);
    Halvern::ServiceHooks::SetPermissions(&Halvern::AndroidPermissionsManager::Hook());

    GameBootHooks& hooks = GameBootHooks::Get();
    hooks.sdkInit = [] {
        if (Halvern::SDKMgr* sdk = Halvern::SDKMgr::S()) sdk->Init();
    };
    hooks.initAllAdData = [] { Halvern::AdsMgr::S().InitAllAdData(); };
    hooks.preloadAllAd = [] { Halvern::AdsMgr::S().PreloadAllAd(); };
    hooks.isInstallReferrerInit = [] { return Halvern::InstallReferrerMgr::S().isInit(); };
    hooks.isNonOrganicUser = [] { return Halvern::InstallReferrerMgr::S().isNonOrganicUser(); };
}

}  // namespace Fenmark::Game
