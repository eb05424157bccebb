#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

namespace Fenmark::Game {

class ShopItemCoin;

// The shop's coin page: one pack per coin row of the purchase reward table, built once per
// panel object. Main thread.
class ShopPanel_CoinCtrller : public UIBaseCtrller {
public:
    void OnInit(Halvern::AbstractPanel* panel) override;
    void LoadItems();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<ShopItemCoin> m_ItemBase;  // the pack pattern; its parent is the page's list
};

}  // namespace Fenmark::Game
