/*
 * Parses a wheel slot's reward cell anew on each call, so the row needs no Reset, and picks slots
 * by level through TableBands.
 */
#include "game/tables/TDTurntableConfigTable.h"

#include "game/tables/TableBands.h"
#include "game/tables/TableCells.h"

#include <string>

namespace Fenmark::Game {

std::vector<int> TDTurntableConfig::GetRewad() const {
    if (m_Reward.empty()) return {};
    const std::vector<std::vector<int>> pairs =
        TableCells::ReadNumberTuples(m_Reward, '|', '=', 2, {TDTurntableConfigTable::kTableName, std::to_string(m_ID), "Reward"});
    // A cell such as "5=10|6=1" holds two pairs, so it gives an empty result rather than the first
    // pair.
    if (pairs.size() != 1) return {};
    return pairs.front();
}

std::vector<const TDTurntableConfig*> TDTurntableConfigTable::GetTurntableConfigListByLevel(int level) {
    return TableBands::OfLevel<TDTurntableConfigTable>(level);
}

}  // namespace Fenmark::Game
