#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/core/GameEnums.h"
#include "game/tables/TableCells.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A shop pack bought with real money.
class TDPurchaseRewardConfig : public Halvern::TDRow<TDPurchaseRewardConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDPurchaseRewardConfig::m_Id},
            Halvern::TableColumn{"Type", &TDPurchaseRewardConfig::m_Type},
            Halvern::TableColumn{"ItemId", &TDPurchaseRewardConfig::m_ItemId},
            Halvern::TableColumn{"Icon", &TDPurchaseRewardConfig::m_Icon},
            Halvern::TableColumn{"Reward", &TDPurchaseRewardConfig::m_Reward},
            Halvern::TableColumn{"ExtraReward", &TDPurchaseRewardConfig::m_ExtraReward},
            Halvern::TableColumn{"FirstReward", &TDPurchaseRewardConfig::m_FirstReward}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] std::string_view itemId() const { return m_ItemId; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] std::string_view reward() const { return m_Reward; }
    [[nodiscard]] std::string_view extraReward() const { return m_ExtraReward; }
    [[nodiscard]] std::string_view firstReward() const { return m_FirstReward; }

    // --- derived data (built by Reset; reward cells are pairs "id|count" joined by "#")
    [[nodiscard]] Enum_ShopTitleTag rewardItemType() const { return m_RewardItemType; }
    [[nodiscard]] const RewardMap& dictReward() const { return m_DictReward; }
    [[nodiscard]] const RewardMap& dictExtraReward() const { return m_DictExtraReward; }
    [[nodiscard]] const RewardMap& dictFirstReward() const { return m_DictFirstReward; }

    // Reads the shop tab and the three reward cells; the table calls it after each row is added.
    void Reset();

private:
    int m_Id = 0;
    int m_Type = 0;
    std::string_view m_ItemId;
    std::string_view m_Icon;
    std::string_view m_Reward;
    std::string_view m_ExtraReward;
    std::string_view m_FirstReward;
    Enum_ShopTitleTag m_RewardItemType = Enum_ShopTitleTag::Gem;
    RewardMap m_DictReward;
    RewardMap m_DictExtraReward;
    RewardMap m_DictFirstReward;
};

class TDPurchaseRewardConfigTable : public Halvern::TDTable<TDPurchaseRewardConfigTable, TDPurchaseRewardConfig, int> {
public:
    static constexpr std::string_view kTableName = "PurchaseRewardConfig";
    static constexpr bool kHasDerivedData = true;

    // The first pack in file order with that store product id (exact text); nullptr, silently, when none.
    [[nodiscard]] static const TDPurchaseRewardConfig* GetConfigByItemID(std::string_view itemId);
};

}  // namespace Fenmark::Game
