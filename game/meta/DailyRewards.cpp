/*
 * Gives the daily reward screens their common steps: Grant books a reward map into the player's
 * data and collects the same entries in a list, which ShowPopup then displays. The remaining
 * helpers fill authored cells by child index and tolerate missing nodes.
 */
#include "game/meta/DailyRewards.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TableCells.h"

#include <string>

namespace Fenmark::Game {

// Appends without clearing or merging: two calls that both hold item 7 leave two entries for it,
// and the caller can collect several maps before one popup.
void DailyRewards::Grant(GameData& data, const RewardMap& rewards, GetRewardList& into) {
    for (const auto& [itemId, count] : rewards) {
        data.AddProp(itemId, count, true);
        into.emplace_back(itemId, count, Define::GetRewardDefine::REWARD_PROP);
    }
}

// Display only: the items were already added by Grant, so without a UI manager the popup is
// missing but the rewards stay.
void DailyRewards::ShowPopup(const GetRewardList& list) {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
        ui->OpenTopPanel(UIID::GetRewardPanel, nullptr, {Engine::Value::Box(list)});
    }
}

void DailyRewards::SetItemIcon(Halvern::AbstractPage& page, Engine::Image* image, int itemId, Engine::Color tint) {
    if (image == nullptr) return;
    // Tinted before the row lookup, so the colour also applies when the icon ends up blank.
    image->SetColor(tint);
    const TDPropConfig* row = TDPropConfigTable::GetData(itemId);
    if (row == nullptr) {
        image->ClearSprite();
        return;
    }
    const Engine::Sprite sprite = page.FindSprite(std::string(row->icon()), true);
    // A row whose sprite is not found leaves the image's previous sprite in place, unlike a
    // missing row, which clears it.
    if (sprite.IsValid()) image->SetSprite(sprite);
}

Engine::GameObject* DailyRewards::ChildOf(const Engine::Transform* node, int index) {
    // With three children the valid indexes are 0 to 2; a null node, -1 or 3 gives nullptr, and
    // ChildText and SetChildActive rely on this check.
    if (node == nullptr || index < 0 || index >= node->GetChildCount()) return nullptr;
    return node->GetChild(index)->GetGameObject();
}

Engine::Text* DailyRewards::ChildText(const Engine::Transform* node, int index) {
    Engine::GameObject* child = ChildOf(node, index);
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

void DailyRewards::SetChildActive(const Engine::Transform* node, int index, bool isActive) {
    if (Engine::GameObject* child = ChildOf(node, index)) child->SetActive(isActive);
}

}  // namespace Fenmark::Game
