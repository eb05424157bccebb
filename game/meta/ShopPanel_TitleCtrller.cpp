/*
 * Connects the four tab buttons and shows the title group of the current tab. A press on Gem or
 * Coin changes nothing here directly: it sends OnShopTitleChange, and ShopPanel answers by calling
 * UpdateTitleShow. Vip and More show a notice and send no event, so pressing them leaves the tab
 * as it was.
 */
#include "game/meta/ShopPanel_TitleCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/meta/ShopTagButton.h"
#include "game/meta/StaminaStoreItemBase.h"
#include "game/save/GameData.h"

#include <string>

namespace Fenmark::Game {

void ShopPanel_TitleCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopPanel_TitleCtrller>()
        .Base<UIBaseCtrller>()
        .Field("m_GroupGem", &ShopPanel_TitleCtrller::m_GroupGem)
        .Field("m_GroupCoin", &ShopPanel_TitleCtrller::m_GroupCoin)
        .Field("m_BtnGem", &ShopPanel_TitleCtrller::m_BtnGem)
        .Field("m_BtnCoin", &ShopPanel_TitleCtrller::m_BtnCoin)
        .Field("m_BtnVip", &ShopPanel_TitleCtrller::m_BtnVip)
        .Field("m_BtnMore", &ShopPanel_TitleCtrller::m_BtnMore);
}

void ShopPanel_TitleCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    // The order must match that of Enum_ShopTitleTag from Gem on, because the loop derives each
    // button's tag by counting and not from the table. A new tab has to take the same place in
    // both.
    const std::pair<ShopTagButton*, void (ShopPanel_TitleCtrller::*)()> tabs[] = {
        {m_BtnGem.Get(), &ShopPanel_TitleCtrller::OnClickGem},
        {m_BtnCoin.Get(), &ShopPanel_TitleCtrller::OnClickCoin},
        {m_BtnVip.Get(), &ShopPanel_TitleCtrller::OnClickVip},
        {m_BtnMore.Get(), &ShopPanel_TitleCtrller::OnClickMore}};
    Enum_ShopTitleTag tag = Enum_ShopTitleTag::Gem;
    for (const auto& [tab, onClick] : tabs) {
        // A missing button is skipped, and one without an inner Button still gets its tag.
        if (tab != nullptr) {
            if (Engine::Button* button = tab->button()) button->onClick.AddListener(this, onClick);
            tab->SetTagType(tag);
        }
        // Stands outside the null test so that a gap does not shift the rest: without m_BtnCoin,
        // the Vip button still gets the third tag and not the second.
        tag = static_cast<Enum_ShopTitleTag>(static_cast<int>(tag) + 1);
    }
}

void ShopPanel_TitleCtrller::OnClickGem() {
    // The tab travels as the single argument, which ShopPanel reads as args[0].
    Halvern::EventSystem::S().Send(EventID::OnShopTitleChange, {Engine::Value(Enum_ShopTitleTag::Gem)});
}

void ShopPanel_TitleCtrller::OnClickCoin() {
    Halvern::EventSystem::S().Send(EventID::OnShopTitleChange, {Engine::Value(Enum_ShopTitleTag::Coin)});
}

// With no event sent, the page and title behind the notice stay as they are.
void ShopPanel_TitleCtrller::OnClickVip() { GameData::ShowMessage(std::string(StaminaStoreItemBase::kNotEnabled)); }

void ShopPanel_TitleCtrller::OnClickMore() { GameData::ShowMessage(std::string(StaminaStoreItemBase::kNotEnabled)); }

// At most one group is shown; a type of Vip or More hides both.
void ShopPanel_TitleCtrller::UpdateTitleShow(Enum_ShopTitleTag type) {
    if (Engine::GameObject* gem = m_GroupGem.Get()) gem->SetActive(type == Enum_ShopTitleTag::Gem);
    if (Engine::GameObject* coin = m_GroupCoin.Get()) coin->SetActive(type == Enum_ShopTitleTag::Coin);
}

}  // namespace Fenmark::Game
