#pragma once

#include "game/meta/ShopItemBase.h"

namespace Fenmark::Game {

class ShopItemExtraBonus;

// A coin pack: the base look and one bonus view per first-purchase item the item table knows,
// made beside the bonus pattern. Main thread.
class ShopItemCoin : public ShopItemBase {
public:
    void SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf) override;
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<ShopItemExtraBonus> m_ItemBonusBase;  // the bonus pattern
};

}  // namespace Fenmark::Game
