#pragma once

#include "game/tables/TableCells.h"

#include <string_view>

namespace Fenmark::Game {

// The part of a row whose "Reward" cell lists item ids with counts ("103=100|104=5"): the
// map read from that cell, in cell order.
class RewardCellRow {
public:
    [[nodiscard]] const RewardMap& dicReward() const { return m_DicReward; }

protected:
    // Reads the cell; a bad entry is logged with the table, the row key and the column and left out.
    void ReadRewardCell(std::string_view cell, std::string_view table, int key);

private:
    RewardMap m_DicReward;
};

}  // namespace Fenmark::Game
