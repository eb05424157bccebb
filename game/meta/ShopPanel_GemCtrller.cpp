/*
 * Fills the gem page during OnInit; the copying and row selection are left to
 * ShopItemBase::LoadItems.
 */
#include "game/meta/ShopPanel_GemCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/meta/ShopItemGem.h"

namespace Fenmark::Game {

void ShopPanel_GemCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopPanel_GemCtrller>().Base<UIBaseCtrller>().Field("m_ItemBase", &ShopPanel_GemCtrller::m_ItemBase);
}

void ShopPanel_GemCtrller::OnInit(Halvern::AbstractPanel* panel) {
    // The base gets the panel first because the packs need holdingPanel() to find their icons.
    UIBaseCtrller::OnInit(panel);
    LoadItems();
}

// Does not clear the list, so calling it again would double the gem packs.
void ShopPanel_GemCtrller::LoadItems() {
    if (ShopItemGem* pattern = m_ItemBase.Get()) {
        ShopItemBase::LoadItems(pattern->GetGameObject(), Enum_ShopTitleTag::Gem, holdingPanel());
    }
}

}  // namespace Fenmark::Game
