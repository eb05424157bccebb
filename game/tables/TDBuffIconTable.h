#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// The icon names of a buff type shown over roles.
class TDBuffIcon : public Halvern::TDRow<TDBuffIcon> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDBuffIcon::m_Id},
            Halvern::TableColumn{"Desc", &TDBuffIcon::m_Desc}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }

private:
    int m_Id = 0;
    std::string_view m_Desc;
};

class TDBuffIconTable : public Halvern::TDTable<TDBuffIconTable, TDBuffIcon, int> {
public:
    static constexpr std::string_view kTableName = "BuffIcon";

    // "buff2_" + the index-th icon name of the buff type; empty text when the type has no row
    // (after the table's warning) or no icon name at that index (after an error).
    [[nodiscard]] static std::string GetSpritename(int id, int index);
};

}  // namespace Fenmark::Game
