/*
 * Adds a list of bonus views to the shared pack look. The base SetItem runs first, then the bonus
 * pattern is copied for the entries of dictFirstReward and each copy is filled through SetBonus.
 * Copies are added and never removed, so a pack object must be filled once, as LoadItems does with
 * every fresh copy.
 */
#include "game/meta/ShopItemCoin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/ui/AbstractPanel.h"
#include "game/meta/ShopItemExtraBonus.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"

namespace Fenmark::Game {

void ShopItemCoin::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopItemCoin>().Base<ShopItemBase>().Field("m_ItemBonusBase", &ShopItemCoin::m_ItemBonusBase);
}

void ShopItemCoin::SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf) {
    ShopItemBase::SetItem(panel, conf);
    ShopItemExtraBonus* pattern = m_ItemBonusBase.Get();
    if (pattern == nullptr) return;
    Engine::GameObject* patternObject = pattern->GetGameObject();
    // Active only while it is copied, so that the copies are visible. Three entries with one
    // unknown item give two views; an empty map gives none.
    patternObject->SetActive(true);
    for (const auto& [itemId, count] : conf.dictFirstReward()) {
        const TDPropConfig* item = TDPropConfigTable::GetData(itemId);
        if (item == nullptr) continue;  // an item the table does not know is left out
        Engine::GameObject* copy = Engine::Instantiate(*patternObject, patternObject->GetTransform()->GetParent());
        Halvern::CustomExtensions::ResetTrans(*copy->GetTransform());
        ShopItemExtraBonus* bonus = copy->GetComponent<ShopItemExtraBonus>();
        if (bonus == nullptr) continue;
        const Engine::Sprite sprite = panel ? panel->FindSprite(item->icon(), true) : Engine::Sprite{};
        // Without a panel no sprite can be looked up; the null then makes SetBonus keep the copy's
        // icon and set just the count.
        bonus->SetBonus(Engine::Format("{0}", count), panel ? &sprite : nullptr);
    }
    patternObject->SetActive(false);
}

}  // namespace Fenmark::Game
