/*
 * Parses reward cells and lists a level band's rewards by type, with the band search left to
 * TableBands.
 */
#include "game/tables/TDStoneRewardConfigTable.h"

#include "game/tables/TableBands.h"

namespace Fenmark::Game {

void TDStoneRewardConfig::Reset() {
    ReadRewardCell(m_Reward, TDStoneRewardConfigTable::kTableName, m_ID);
}

std::vector<const TDStoneRewardConfig*> TDStoneRewardConfigTable::GetGrandConfigListByLevel(int level) {
    // This type test and the one below split the rows; a type other than 0 or 1 passes neither.
    return TableBands::OfLevel<TDStoneRewardConfigTable>(level, [](const TDStoneRewardConfig& row) { return row.type() == 0; });
}

std::vector<const TDStoneRewardConfig*> TDStoneRewardConfigTable::GetNormalConfigListByLevel(int level) {
    return TableBands::OfLevel<TDStoneRewardConfigTable>(level, [](const TDStoneRewardConfig& row) { return row.type() == 1; });
}

}  // namespace Fenmark::Game
