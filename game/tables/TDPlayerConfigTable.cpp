/*
 * Looks levels up by key and settles what a missing one yields.
 */
#include "game/tables/TDPlayerConfigTable.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

// The list must not be empty here, since front() needs an element.
const TDPlayerConfig* TDPlayerConfigTable::FirstRowFor(int level) {
    Halvern::Log::e("playerConfig不存在id为{0}的数据，这边返回第一条数据", level);
    return &dataList().front();
}

const TDPlayerConfig* TDPlayerConfigTable::GetDataByLvEx(int level) {
    if (const TDPlayerConfig* row = Find(level)) return row;
    if (dataList().empty()) {
        Halvern::Log::e("PlayerConfig: no row at all, so no level {0}", level);
        return nullptr;
    }
    // With a last row of 60, level 61 gives nullptr, while a missing 30 gets the first row.
    if (dataList().back().iD() < level) return nullptr;
    return FirstRowFor(level);
}

const TDPlayerConfig* TDPlayerConfigTable::GetDataByLv(int level) {
    if (const TDPlayerConfig* row = Find(level)) return row;
    if (dataList().empty()) {
        Halvern::Log::e("PlayerConfig: no row at all, so no level {0}", level);
        return nullptr;
    }
    return FirstRowFor(level);
}

}  // namespace Fenmark::Game
