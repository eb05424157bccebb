/*
 * Describes the stone shop table, whose rows hold just numbers and a flag. No cell needs further
 * parsing, so there is no Reset and no derived-data mark on the table, and it adds no query of its
 * own beyond the id key.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// An offer of the stone shop.
class TDStoneShopConfig : public Halvern::TDRow<TDStoneShopConfig> {
public:
    // The member pointer carries the type as well as the place, so IsGive is tied to a bool and
    // the rest to int.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDStoneShopConfig::m_ID},
            Halvern::TableColumn{"PropID", &TDStoneShopConfig::m_PropID},
            Halvern::TableColumn{"Count", &TDStoneShopConfig::m_Count},
            Halvern::TableColumn{"PriceID", &TDStoneShopConfig::m_PriceID},
            Halvern::TableColumn{"Price", &TDStoneShopConfig::m_Price},
            Halvern::TableColumn{"IsGive", &TDStoneShopConfig::m_IsGive}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] int propID() const { return m_PropID; }
    [[nodiscard]] int count() const { return m_Count; }
    [[nodiscard]] int priceID() const { return m_PriceID; }
    [[nodiscard]] int price() const { return m_Price; }
    [[nodiscard]] bool isGive() const { return m_IsGive; }

private:
    int m_ID = 0;
    int m_PropID = 0;
    int m_Count = 0;
    int m_PriceID = 0;
    int m_Price = 0;
    // Stays false, like the zeros above, until a column value is stored.
    bool m_IsGive = false;
};

class TDStoneShopConfigTable : public Halvern::TDTable<TDStoneShopConfigTable, TDStoneShopConfig, int> {
public:
    static constexpr std::string_view kTableName = "StoneShopConfig";
    [[nodiscard]] static int KeyOf(const TDStoneShopConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
