#include "services/setup/ServicesSetup.h"

#include "game/tables/PreloadTableRegistry.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/social/TDSocialAdapterTable.h"

namespace Fenmark::Game {

void InstallServicesLayer() {
    using Slot = PreloadTableRegistry::Slot;
    PreloadTableRegistry::Install(Slot::SocialAdapter, [] { return Halvern::TDSocialAdapterTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdConfig, [] { return Halvern::TDAdConfigTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdPlacement, [] { return Halvern::TDAdPlacementTable::metaData(); });
    PreloadTableRegistry::Install(Slot::AdNativeView, [] { return Halvern::TDAdNativeViewTable::metaData(); });
}

}  // namespace Fenmark::Game
