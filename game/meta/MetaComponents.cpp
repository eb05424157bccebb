#include "game/meta/MetaComponents.h"

#include "game/meta/ChooseDungeonCtrller.h"
#include "game/meta/EnterLevelBossItem.h"
#include "game/meta/EnterLevelItem.h"
#include "game/meta/ViewChooseDungeonItem.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewChooseFriendItem.h"
#include "game/meta/ViewDisplayFriendItem.h"
#include "game/meta/ViewFightFriendItem.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/meta/ViewFriendItemBase.h"

namespace Fenmark::Game {

void RegisterMetaComponents(Engine::ComponentRegistry& registry) {
    ViewFriendItemBase::RegisterComponent(registry);
    ViewChooseFriendItem::RegisterComponent(registry);
    ViewFightFriendItem::RegisterComponent(registry);
    ViewDisplayFriendItem::RegisterComponent(registry);
    ViewFightFriendItemGroup::RegisterComponent(registry);
    ViewChooseFriendGroup::RegisterComponent(registry);
    EnterLevelItem::RegisterComponent(registry);
    EnterLevelBossItem::RegisterComponent(registry);
    ViewChooseDungeonItem::RegisterComponent(registry);
    ChooseDungeonCtrller::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
