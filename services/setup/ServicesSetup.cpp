#include "services/setup/ServicesSetup.h"

#include "game/boot/GameBootHooks.h"
#include "game/tables/PreloadTableRegistry.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/sdk/InstallReferrerMgr.h"
#include "services/sdk/SDKMgr.h"
#include "services/social/TDSocialAdapterTable.h"

namespace Fenmark::Game {

void InstallServicesLayer() {
    using Slot = PreloadTableRegistry::Slot;
    PreloadTableRegistry::Install(Slot::SocialAdapter, [] { return Halvern::TDSocialAdapterTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdConfig, [] { return Halvern::TDAdConfigTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdPlacement, [] { return Halvern::TDAdPlacementTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdNativeView, [] { return Halvern::TDAdNativeViewTable::metaData(); });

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
