/*
 * Fills the coin page during OnInit by handing its pattern to the shared ShopItemBase::LoadItems.
 */
#include "game/meta/ShopPanel_CoinCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/meta/ShopItemCoin.h"

namespace Fenmark::Game {

void ShopPanel_CoinCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopPanel_CoinCtrller>().Base<UIBaseCtrller>().Field("m_ItemBase", &ShopPanel_CoinCtrller::m_ItemBase);
}

void ShopPanel_CoinCtrller::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    // Comes after the base OnInit, which receives the panel that LoadItems reads back through
    // holdingPanel().
    LoadItems();
}

// Only adds packs, so a second call would list every coin pack twice.
void ShopPanel_CoinCtrller::LoadItems() {
    if (ShopItemCoin* pattern = m_ItemBase.Get()) {
        ShopItemBase::LoadItems(pattern->GetGameObject(), Enum_ShopTitleTag::Coin, holdingPanel());
    }
}

}  // namespace Fenmark::Game
