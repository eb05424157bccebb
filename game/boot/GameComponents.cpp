/*
 * Makes the game's component types known to a registry in one call, so that templates can use
 * them. It goes through the role, board, battle effect, UI and meta groups, then the boot classes
 * one by one, and ends with the declared panels. It keeps no state of its own, and a new boot
 * component needs its own line here.
 */
#include "game/boot/GameComponents.h"

#include "framework/ui/PanelList.h"
#include "game/boot/AppLoader.h"
#include "game/boot/GamePanels.h"
#include "game/boot/GameResultItem.h"
#include "game/boot/ProcessWinPanel.h"
#include "game/boot/SceneHomeCtrller.h"
#include "game/boot/ChapterAreaCtrller.h"
#include "game/boot/ChapterButtonCtrller.h"
#include "game/boot/ChapterMapCtrller.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/boot/LevelMapUIAnimBase.h"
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
    ProcessWinPanel::RegisterComponent(registry);  // no registry record of its own
    GameResultItem::RegisterComponent(registry);   // a part of the win panel
    SceneLevelMapCtrller::RegisterComponent(registry);
    // ChapterMapCtrller names this type as its base when it registers itself.
    LevelMapUIAnimBase::RegisterComponent(registry);
    ChapterMapCtrller::RegisterComponent(registry);
    ChapterButtonCtrller::RegisterComponent(registry);
    ChapterAreaCtrller::RegisterComponent(registry);
    LevelButtonCtrller::RegisterComponent(registry);
    RegisterMetaComponents(registry);
    GamePanels::List().RegisterComponents(registry);
}

}  // namespace Fenmark::Game
