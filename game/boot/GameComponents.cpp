#include "game/boot/GameComponents.h"

#include "framework/ui/PanelList.h"
#include "game/boot/AppLoader.h"
#include "game/boot/GamePanels.h"
#include "game/boot/SceneHomeCtrller.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/battle/BattleEffectComponents.h"
#include "game/board/BoardComponents.h"
#include "game/meta/MetaComponents.h"
#include "game/roles/RoleComponents.h"
#include "game/ui/GameUiComponents.h"

namespace Fenmark::Game {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    RegisterRoleComponents(registry);
    RegisterBoardComponents(registry);
    RegisterBattleEffectComponents(registry);
    RegisterGameUiComponents(registry);
    RegisterMetaComponents(registry);
    AppLoader::RegisterComponent(registry);
    SceneHomeCtrller::RegisterComponent(registry);
    SceneLevelMapCtrller::RegisterComponent(registry);
    GamePanels::List().RegisterComponents(registry);
}

}  // namespace Fenmark::Game
