/*
 * Fills the star box row's reward through the reader inherited from RewardCellRow.
 */
#include "game/tables/TDStarBoxConfigTable.h"

namespace Fenmark::Game {

void TDStarBoxConfig::Reset() {
    ReadRewardCell(m_Reward, TDStarBoxConfigTable::kTableName, m_ID);
}

}  // namespace Fenmark::Game
