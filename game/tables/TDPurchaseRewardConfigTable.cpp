/*
 * Builds a pack's derived reward maps from its text cells and finds a pack by its product id.
 */
#include "game/tables/TDPurchaseRewardConfigTable.h"

#include <string>

namespace Fenmark::Game {

void TDPurchaseRewardConfig::Reset() {
    m_RewardItemType = static_cast<Enum_ShopTitleTag>(m_Type);
    const std::string key = std::to_string(m_Id);
    const std::string_view table = TDPurchaseRewardConfigTable::kTableName;
    // A cell "3|10#4|2" splits at '#' into pairs, then at '|', giving 10 of item 3 and 2 of item
    // 4.
    m_DictReward = TableCells::ReadRewardMap(m_Reward, '#', '|', {table, key, "Reward"});
    m_DictExtraReward = TableCells::ReadRewardMap(m_ExtraReward, '#', '|', {table, key, "ExtraReward"});
    m_DictFirstReward = TableCells::ReadRewardMap(m_FirstReward, '#', '|', {table, key, "FirstReward"});
}

const TDPurchaseRewardConfig* TDPurchaseRewardConfigTable::GetConfigByItemID(std::string_view itemId) {
    return FindFirst([itemId](const TDPurchaseRewardConfig& row) { return row.itemId() == itemId; });
}

}  // namespace Fenmark::Game
