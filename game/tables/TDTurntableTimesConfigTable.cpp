/*
 * Parses each spin-count row's reward cell and leaves the choice of rows by level to TableBands,
 * with no further filter.
 */
#include "game/tables/TDTurntableTimesConfigTable.h"

#include "game/tables/TableBands.h"

namespace Fenmark::Game {

void TDTurntableTimesConfig::Reset() {
    ReadRewardCell(m_Reward, TDTurntableTimesConfigTable::kTableName, m_ID);
}

std::vector<const TDTurntableTimesConfig*> TDTurntableTimesConfigTable::GetTurntableConfigListByLevel(int level) {
    return TableBands::OfLevel<TDTurntableTimesConfigTable>(level);
}

}  // namespace Fenmark::Game
