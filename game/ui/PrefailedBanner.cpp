/*
 * Registers the banner component and its ad button field, and adds no behaviour itself.
 */
#include "game/ui/PrefailedBanner.h"

#include "engine/assets/ComponentRegistry.h"

namespace Fenmark::Game {

void PrefailedBanner::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PrefailedBanner>().Field("AdShowButton", &PrefailedBanner::AdShowButton);
}

}  // namespace Fenmark::Game
