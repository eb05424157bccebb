/*
 * Picks the switched-on buttons of one menu position from the table and hands them back sorted for
 * display.
 */
#include "game/tables/TDMenuConfigTable.h"

#include <algorithm>

namespace Fenmark::Game {

std::vector<const TDMenuConfig*> TDMenuConfigTable::GetMenuButtonListByType(std::string_view posType) {
    std::vector<const TDMenuConfig*> buttons =
        FindAll([posType](const TDMenuConfig& row) { return row.posType() == posType && row.open() != 0; });
    // Rows with orders 2, 1, 1 come out as second, third, first; std::sort could swap the equal
    // pair.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const TDMenuConfig* a, const TDMenuConfig* b) { return a->order() < b->order(); });
    return buttons;
}

}  // namespace Fenmark::Game
