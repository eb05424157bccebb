#include "game/ui/GameUiComponents.h"

#include "game/ui/PlaceholderPanel.h"
#include "game/ui/UIBaseCtrller.h"
#include "game/ui/UIContentScaler.h"
#include "game/ui/UIRootMgr.h"

namespace Fenmark::Game {

void RegisterGameUiComponents(Engine::ComponentRegistry& registry) {
    // The framework registers its own panel classes; the game's list adds the placeholder.
    PlaceholderPanel::RegisterComponent(registry);
    UIContentScaler::RegisterComponent(registry);
    UIRootMgr::RegisterComponent(registry);
    UIBaseCtrller::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
