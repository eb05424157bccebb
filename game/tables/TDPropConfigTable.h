#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/core/GameEnums.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// An item: its kind, names and icons. Every reward and cost of the game is an item id with a count.
class TDPropConfig : public Halvern::TDRow<TDPropConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDPropConfig::m_Id},
            Halvern::TableColumn{"Type", &TDPropConfig::m_Type},
            Halvern::TableColumn{"SubType", &TDPropConfig::m_SubType},
            Halvern::TableColumn{"IsLimit", &TDPropConfig::m_IsLimit},
            Halvern::TableColumn{"Name", &TDPropConfig::m_Name},
            Halvern::TableColumn{"Desc", &TDPropConfig::m_Desc},
            Halvern::TableColumn{"Icon", &TDPropConfig::m_Icon},
            Halvern::TableColumn{"RewardIcon", &TDPropConfig::m_RewardIcon},
            Halvern::TableColumn{"BigIcon", &TDPropConfig::m_BigIcon}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view type() const { return m_Type; }
    [[nodiscard]] std::string_view subType() const { return m_SubType; }
    [[nodiscard]] bool isLimit() const { return m_IsLimit; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] std::string_view rewardIcon() const { return m_RewardIcon; }
    [[nodiscard]] std::string_view bigIcon() const { return m_BigIcon; }

    // The item's kind by its Type text (exact member name); Prop, with a warning, for a text
    // that names no kind, so the item is still counted.
    [[nodiscard]] Enum_RewardType GetPropType() const;

private:
    int m_Id = 0;
    std::string_view m_Type;
    std::string_view m_SubType;
    bool m_IsLimit = false;
    std::string_view m_Name;
    std::string_view m_Desc;
    std::string_view m_Icon;
    std::string_view m_RewardIcon;
    std::string_view m_BigIcon;
};

class TDPropConfigTable : public Halvern::TDTable<TDPropConfigTable, TDPropConfig, int> {
public:
    static constexpr std::string_view kTableName = "PropConfig";
};

}  // namespace Fenmark::Game
