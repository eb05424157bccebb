/*
 * Gives test code one list of thirteen table descriptors, so that its callers work from the same
 * set. Each call builds a new vector, but the pointers in it refer to the objects that the tables'
 * own metaData() returns, so a caller owns the vector and must not delete what it points to.
 */
#pragma once

#include "framework/data/TDPurchaseTable.h"
#include "framework/data/TDTableMetaData.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"

#include <vector>

namespace Fenmark::Game::Testing {

// Every table the player's save and its purchase grants read; the save tests and the save
// benchmark read these from the fixtures beside this file.
inline std::vector<const Halvern::TDTableMetaData*> SaveTables() {
    // Code that walks this list sees just the tables named here, so a table the save newly depends
    // on needs its own entry.
    return {&TDPropConfigTable::metaData(),           &TDLevelConfigTable::metaData(),
            &TDFriendConfigTable::metaData(),         &TDPlayerConfigTable::metaData(),
            &TDDataDefineConfigTable::metaData(),     &TDTaskConfigTable::metaData(),
            &TDAchievementConfigTable::metaData(),    &TDAchievementMainConfigTable::metaData(),
            &TDAchievementStageConfigTable::metaData(), &TDDungeonConfigTable::metaData(),
            &TDHomelandConfigTable::metaData(),       &TDPurchaseRewardConfigTable::metaData(),
            &Halvern::TDPurchaseTable::metaData()};
}

}  // namespace Fenmark::Game::Testing
