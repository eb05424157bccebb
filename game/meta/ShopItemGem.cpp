/*
 * Fills the shared pack look and then one fixed bonus view, which is reused and not copied, so a
 * later SetItem overwrites the earlier one.
 */
#include "game/meta/ShopItemGem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "game/meta/ShopItemExtraBonus.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"

namespace Fenmark::Game {

void ShopItemGem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShopItemGem>().Base<ShopItemBase>().Field("m_ItemBonus", &ShopItemGem::m_ItemBonus);
}

void ShopItemGem::SetItem(Halvern::AbstractPanel* panel, const TDPurchaseRewardConfig& conf) {
    ShopItemBase::SetItem(panel, conf);
    ShopItemExtraBonus* bonus = m_ItemBonus.Get();
    if (bonus == nullptr) return;
    const RewardMap& first = conf.dictFirstReward();
    if (first.empty()) {
        bonus->GetGameObject()->SetActive(false);
        return;
    }
    // Only the first entry's count is shown, such as "50" for a count of 50, and the null sprite
    // leaves the view's own icon in place.
    bonus->SetBonus(Engine::Format("{0}", first.begin()->second), nullptr);
    bonus->GetGameObject()->SetActive(true);
}

}  // namespace Fenmark::Game
