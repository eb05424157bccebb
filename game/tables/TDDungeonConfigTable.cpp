/*
 * Selects dungeon rows by sub-id and difficulty, or one entry row per dungeon for a list. The
 * scans depend on file order: the rows of a dungeon are expected to stand together.
 */
#include "game/tables/TDDungeonConfigTable.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

// With sub-ids 5, 5, 7, 5 a search for dungeon 5 stops at the 7 and does not reach the last row.
const TDDungeonConfig* TDDungeonConfigTable::GetConf(int subId, int diff) {
    bool isInRun = false;
    for (const TDDungeonConfig& row : dataList()) {
        if (row.subId() == subId) {
            isInRun = true;
            if (row.diff() == diff) return &row;
        } else if (isInRun) {
            return nullptr;  // the dungeon's run has ended
        }
    }
    return nullptr;
}

const TDDungeonConfig* TDDungeonConfigTable::GetNextConf(int subId, int diff) { return GetConf(subId, diff + 1); }

std::vector<const TDDungeonConfig*> TDDungeonConfigTable::GetDefaultConfigList() {
    return GetDefaultConfigListByPassLv(0, false);
}

std::vector<const TDDungeonConfig*> TDDungeonConfigTable::GetDefaultConfigListByPassLv(int level) {
    return GetDefaultConfigListByPassLv(level, true);
}

// At level 10, a dungeon whose rows unlock at 12, 5 and 4 contributes the second: the first is
// locked, and the third is skipped because the dungeon is already listed. Without isOpenOnly the
// level is ignored.
std::vector<const TDDungeonConfig*> TDDungeonConfigTable::GetDefaultConfigListByPassLv(int level, bool isOpenOnly) {
    std::vector<const TDDungeonConfig*> list;
    int lastSubId = 0;
    for (const TDDungeonConfig& row : dataList()) {
        if (row.subId() == lastSubId) continue;
        if (isOpenOnly && !row.CanAddToDungeon(level)) continue;  // a locked row leaves the dungeon open to its next
        list.push_back(&row);
        lastSubId = row.subId();
    }
    return list;
}

// Unlike GetConf this searches past the end of a run, and it logs a miss.
const TDDungeonConfig* TDDungeonConfigTable::GetDefaultConfig(int subId) {
    const auto match = [subId](const TDDungeonConfig& row) { return row.subId() == subId && row.diff() == 1; };
    if (const TDDungeonConfig* row = FindFirst(match)) return row;
    Halvern::Log::e("DungeonConfig表找不到SubId为{0},Diff为{1}的数据", subId, 1);
    return nullptr;
}

}  // namespace Fenmark::Game
