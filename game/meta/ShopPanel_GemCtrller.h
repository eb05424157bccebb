#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

namespace Fenmark::Game {

class ShopItemGem;

// The shop's gem page: one pack per gem row of the purchase reward table, built once per
// panel object. Main thread.
class ShopPanel_GemCtrller : public UIBaseCtrller {
public:
    void OnInit(Halvern::AbstractPanel* panel) override;
    void LoadItems();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<ShopItemGem> m_ItemBase;  // the pack pattern; its parent is the page's list
};

}  // namespace Fenmark::Game
