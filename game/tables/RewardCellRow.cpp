/*
 * Splits the reward cell into entries at '|' and into id and count at '='; a new read replaces the
 * earlier map.
 */
#include "game/tables/RewardCellRow.h"

#include <string>

namespace Fenmark::Game {

void RewardCellRow::ReadRewardCell(std::string_view cell, std::string_view table, int key) {
    m_DicReward = TableCells::ReadRewardMap(cell, '|', '=', {table, std::to_string(key), "Reward"});
}

}  // namespace Fenmark::Game
