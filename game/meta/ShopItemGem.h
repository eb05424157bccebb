#pragma once

#include "game/meta/ShopItemBase.h"

namespace Fenmark::Game {

class ShopItemExtraBonus;

// A gem pack: the base look and one first-purchase bonus view, shown only when the pack has a
// first-purchase bonus. Main thread.
class ShopItemGem : public ShopItemBase {
public:
    void SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf) override;
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<ShopItemExtraBonus> m_ItemBonus;
};

}  // namespace Fenmark::Game
