/*
 * Builds the packs of a shop page from the purchase reward table. LoadItems copies a pattern
 * object for each row of the wanted tab and calls the virtual SetItem on the copy, so a derived
 * pack can add its own views after the shared ones. The listener for touches follows the enabled
 * state of the component, and a touch ends in the virtual OnClickItem.
 */
#include "game/meta/ShopItemBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/data/TDPurchaseTable.h"
#include "framework/ui/AbstractPanel.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"

namespace Fenmark::Game {

void ShopItemBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopItemBase>()
        .Field("m_BtnClick", &ShopItemBase::m_BtnClick)
        .Field("m_ImgIcon", &ShopItemBase::m_ImgIcon)
        .Field("m_TxtPrice", &ShopItemBase::m_TxtPrice)
        .Field("m_TxtValue", &ShopItemBase::m_TxtValue)
        .Field("m_ObjTag", &ShopItemBase::m_ObjTag)
        .Field("m_TxtTag", &ShopItemBase::m_TxtTag);
}

void ShopItemBase::LoadItems(Engine::GameObject* pattern, Enum_ShopTitleTag tab, Halvern::AbstractPanel* panel) {
    if (pattern == nullptr) return;
    // Copies are taken while the pattern is active, so they do not start out hidden like the
    // pattern; it is hidden again after the loop, even when no row matched.
    pattern->SetActive(true);
    Engine::Transform* list = pattern->GetTransform()->GetParent();
    for (const TDPurchaseRewardConfig& row : TDPurchaseRewardConfigTable::dataList()) {
        if (row.rewardItemType() != tab) continue;
        Engine::GameObject* copy = Engine::Instantiate(*pattern, list);
        Halvern::CustomExtensions::ResetTrans(*copy->GetTransform());
        // A copy without this component stays in the list with the pattern's look.
        if (ShopItemBase* item = copy->GetComponent<ShopItemBase>()) item->SetItem(panel, row);
    }
    pattern->SetActive(false);
}

void ShopItemBase::SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf) {
    m_DataId = conf.id();
    m_PurchaseID = std::string(conf.itemId());
    m_HoldingPanel = panel;
    // The sprite is looked up through the panel, so without one the icon is left as it is while
    // the texts are still set.
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && panel != nullptr) {
        icon->SetSprite(panel->FindSprite(conf.icon(), true));
    }
    if (Engine::Text* price = m_TxtPrice.Get()) {
        // A product the purchase table does not know gives an empty price.
        const Halvern::TDPurchase* product = Halvern::TDPurchaseTable::GetData(m_PurchaseID);
        price->SetText(product ? product->localPriceString() : std::string());
    }
    if (Engine::Text* value = m_TxtValue.Get()) {
        // Shows one amount, that of the map's first entry: if that entry's count is 100, the text
        // is "100" however many entries follow.
        value->SetText(conf.dictReward().empty() ? std::string() : Engine::Format("{0}", conf.dictReward().begin()->second));
    }
    if (Engine::Text* tag = m_TxtTag.Get()) tag->SetText("FirstBonus");
}

// Needs the removal in OnDisable: otherwise each further enabling would add a listener and one
// touch would call OnClick several times.
void ShopItemBase::OnEnable() {
    if (Engine::Button* button = m_BtnClick.Get()) button->onClick.AddListener(this, &ShopItemBase::OnClick);
}

void ShopItemBase::OnDisable() {
    // Clears the whole button, including listeners that other code may have added to it.
    if (Engine::Button* button = m_BtnClick.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace Fenmark::Game
