#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A button of the home screen's top bar, bottom menu bar or middle hub.
class TDMenuConfig : public Halvern::TDRow<TDMenuConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Index", &TDMenuConfig::m_Index},
            Halvern::TableColumn{"PosType", &TDMenuConfig::m_PosType},
            Halvern::TableColumn{"Name", &TDMenuConfig::m_Name},
            Halvern::TableColumn{"Icon", &TDMenuConfig::m_Icon},
            Halvern::TableColumn{"Type", &TDMenuConfig::m_Type},
            Halvern::TableColumn{"Order", &TDMenuConfig::m_Order},
            Halvern::TableColumn{"Open", &TDMenuConfig::m_Open},
            Halvern::TableColumn{"GameLv", &TDMenuConfig::m_GameLv}
        };
    }

    // --- columns
    [[nodiscard]] int index() const { return m_Index; }
    [[nodiscard]] std::string_view posType() const { return m_PosType; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] std::string_view type() const { return m_Type; }
    [[nodiscard]] int order() const { return m_Order; }
    [[nodiscard]] int open() const { return m_Open; }
    [[nodiscard]] int gameLv() const { return m_GameLv; }

private:
    int m_Index = 0;
    std::string_view m_PosType;
    std::string_view m_Name;
    std::string_view m_Icon;
    std::string_view m_Type;
    int m_Order = 0;
    int m_Open = 0;
    int m_GameLv = 0;
};

class TDMenuConfigTable : public Halvern::TDTable<TDMenuConfigTable, TDMenuConfig, int> {
public:
    static constexpr std::string_view kTableName = "MenuConfig";

    // The buttons of a position ("Top", "Bottom", "Middle_Left", "Middle_Right"; exact text)
    // that are not left out (Open 0), by rising Order; equal orders keep file order.
    [[nodiscard]] static std::vector<const TDMenuConfig*> GetMenuButtonListByType(std::string_view posType);
    [[nodiscard]] static int KeyOf(const TDMenuConfig& row) { return row.index(); }
};

}  // namespace Fenmark::Game
