/*
 * Parses each sign-in count row's reward cell and leaves the choice of rows for a turn to the
 * shared TableBands.
 */
#include "game/tables/TDSignInTimesConfigTable.h"

#include "game/tables/TableBands.h"

namespace Fenmark::Game {

void TDSignInTimesConfig::Reset() {
    ReadRewardCell(m_Reward, TDSignInTimesConfigTable::kTableName, m_ID);
}

std::vector<const TDSignInTimesConfig*> TDSignInTimesConfigTable::GetSignInTimesListByTurn(int turn) {
    return TableBands::OfTurn<TDSignInTimesConfigTable>(turn);
}

}  // namespace Fenmark::Game
