/*
 * Fills a day's rewards through the shared row base and leaves choosing a cycle to the shared band
 * helper.
 */
#include "game/tables/TDSignInConfigTable.h"

#include "game/tables/TableBands.h"

namespace Fenmark::Game {

void TDSignInConfig::Reset() {
    ReadRewardCell(m_Reward, TDSignInConfigTable::kTableName, m_ID);
}

std::vector<const TDSignInConfig*> TDSignInConfigTable::GetSignInListByTurn(int turn) {
    return TableBands::OfTurn<TDSignInConfigTable>(turn);
}

}  // namespace Fenmark::Game
