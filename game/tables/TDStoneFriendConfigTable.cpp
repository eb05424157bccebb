/*
 * Filters the stone friend rows by their level bound.
 */
#include "game/tables/TDStoneFriendConfigTable.h"

namespace Fenmark::Game {

std::vector<const TDStoneFriendConfig*> TDStoneFriendConfigTable::GetStoneFriendDateByLevel(int level) {
    // The test is strict: a row bound at 10 is left out for level 10 and included for 11.
    return FindAll([level](const TDStoneFriendConfig& row) { return row.currentLevel() < level; });
}

}  // namespace Fenmark::Game
