/*
 * Gathers the start-up registration of the meta screens in one place. RegisterMetaComponents
 * passes the same registry to each class's own RegisterComponent, where the class names its base
 * and its template fields; along the way it also installs the task handlers, which go into
 * TaskGoHandler's table instead of the registry. A single call thus covers both. It belongs before
 * the first template using these components is instantiated.
 */
#include "game/meta/MetaComponents.h"

#include "game/meta/BoxBase.h"
#include "game/meta/BuildingItem.h"
#include "game/meta/BuildingSetItem.h"
#include "game/meta/ChooseDungeonCtrller.h"
#include "game/meta/EnterLevelBossItem.h"
#include "game/meta/EnterLevelItem.h"
#include "game/meta/FriendsInfoPanel_BreakThroughCtrller.h"
#include "game/meta/FriendsInfoPanel_InfoCtrller.h"
#include "game/meta/HomelandBuildCtrller.h"
#include "game/meta/HomelandPopupBase.h"
#include "game/meta/HomelandProduceCtrller.h"
#include "game/meta/IAPPanel.h"
#include "game/meta/ShopItemBase.h"
#include "game/meta/ShopItemCoin.h"
#include "game/meta/ShopItemExtraBonus.h"
#include "game/meta/ShopItemGem.h"
#include "game/meta/ShopPanel_CoinCtrller.h"
#include "game/meta/ShopPanel_GemCtrller.h"
#include "game/meta/ShopPanel_TitleCtrller.h"
#include "game/meta/ShopTagButton.h"
#include "game/meta/SignInGiftItem.h"
#include "game/meta/StaminaProgressCtrller.h"
#include "game/meta/StaminaStoreFriendItem.h"
#include "game/meta/StaminaStoreGemItem.h"
#include "game/meta/StaminaStoreItemBase.h"
#include "game/meta/StaminaStoreVIPItem.h"
#include "game/meta/StaminaStoreWheelItem.h"
#include "game/meta/StoneNormalCtrller.h"
#include "game/meta/StoneRewadItem.h"
#include "game/meta/StarBoxItem.h"
#include "game/meta/StoneShopItem.h"
#include "game/meta/TaskGoHandler_OpenChapterSubUI.h"
#include "game/meta/TaskGoHandler_SwitchMenu.h"
#include "game/meta/ViewChooseDungeonItem.h"
#include "game/meta/ViewTaskItem.h"
#include "game/meta/ViewChooseFriendGroup.h"
#include "game/meta/ViewChooseFriendItem.h"
#include "game/meta/ViewDisplayFriendItem.h"
#include "game/meta/ViewFightFriendItem.h"
#include "game/meta/ViewFightFriendItemGroup.h"
#include "game/meta/ViewFriendsPropItem.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/meta/ViewAchieveStageItem_HvRewards.h"
#include "game/meta/ViewAchieveStageItem_NoRewards.h"
#include "game/meta/ViewAchieveTaskItem.h"
#include "game/meta/ViewFriendItemBase.h"

#include <memory>

namespace Fenmark::Game {
namespace {

// Makes a new handler on each call and returns it as the base type, with ownership going to the
// caller. Being a template, it gives every handler class a plain function of the same signature,
// so the table can hold their addresses side by side. T must derive from TaskGoHandler and have a
// default constructor, or this does not compile.
template <class T>
std::unique_ptr<TaskGoHandler> MakeGoHandler() {
    return std::make_unique<T>();
}

}  // namespace

// Maps class names, written as text, to the functions that make them. The names use dots where C++
// has "::", and nothing ties them to the C++ types: renaming a class leaves its string as it was,
// and a lookup has to use exactly that string. A new handler needs its own line here.
void InstallTaskGoHandlers() {
    TaskGoHandler::AddClass("Fenmark.Game.TaskGoHandler_OpenChapterSubUI", &MakeGoHandler<TaskGoHandler_OpenChapterSubUI>);
    TaskGoHandler::AddClass("Fenmark.Game.TaskGoHandler_SwitchMenu", &MakeGoHandler<TaskGoHandler_SwitchMenu>);
}

// A new component of these screens needs both its include above and a line here. What a class adds
// is decided in its own function: HomelandProduceCtrller names only its base because it has no
// template fields, while IAPPanel also lists its button, tabs and texts by name. The registry is
// only borrowed for the calls.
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
    ShopTagButton::RegisterComponent(registry);
    ShopItemExtraBonus::RegisterComponent(registry);
    ShopItemBase::RegisterComponent(registry);
    ShopItemGem::RegisterComponent(registry);
    ShopItemCoin::RegisterComponent(registry);
    ShopPanel_TitleCtrller::RegisterComponent(registry);
    ShopPanel_GemCtrller::RegisterComponent(registry);
    ShopPanel_CoinCtrller::RegisterComponent(registry);
    StaminaProgressCtrller::RegisterComponent(registry);
    StaminaStoreItemBase::RegisterComponent(registry);
    StaminaStoreGemItem::RegisterComponent(registry);
    StaminaStoreFriendItem::RegisterComponent(registry);
    StaminaStoreVIPItem::RegisterComponent(registry);
    StaminaStoreWheelItem::RegisterComponent(registry);
    StoneNormalCtrller::RegisterComponent(registry);
    StoneRewadItem::RegisterComponent(registry);
    StoneShopItem::RegisterComponent(registry);
    BoxBase::RegisterComponent(registry);
    IAPPanel::RegisterComponent(registry);
    FriendsInfoPanel_InfoCtrller::RegisterComponent(registry);
    FriendsInfoPanel_BreakThroughCtrller::RegisterComponent(registry);
    ViewFriendsPropItem::RegisterComponent(registry);
    SignInGiftItem::RegisterComponent(registry);
    ViewAchieveItem::RegisterComponent(registry);
    ViewAchieveTaskItem::RegisterComponent(registry);
    ViewAchieveStageItem_NoRewards::RegisterComponent(registry);
    ViewAchieveStageItem_HvRewards::RegisterComponent(registry);
    ViewTaskItem::RegisterComponent(registry);
    StarBoxItem::RegisterComponent(registry);
    // Takes no registry, as the handlers are made by name and are not components on a game object.
    // It stands here so that whoever registers the components gets the handlers too, without a
    // second call to remember.
    InstallTaskGoHandlers();
    HomelandBuildCtrller::RegisterComponent(registry);
    HomelandProduceCtrller::RegisterComponent(registry);
    BuildingItem::RegisterComponent(registry);
    BuildingSetItem::RegisterComponent(registry);
    // Registered in its own right, so its close button field is described once, at the base, for
    // the popups built on it.
    HomelandPopupBase::RegisterComponent(registry);
}

}  // namespace Fenmark::Game
