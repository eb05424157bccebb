/*
 * Turns the five bar-separated cells of a building row into number lists and answers per-level
 * questions from them. Reset has to run once the columns are filled, since the getters read just
 * the split lists. Each getter picks a list and hands it to one of two lookups that differ in
 * whether the first entry belongs to level 1 or level 0.
 */
#include "game/tables/TDHomelandConfigTable.h"

#include "framework/core/Helper.h"
#include "framework/core/Log.h"

namespace Fenmark::Game {

void TDHomelandConfig::Reset() {
    // An empty cell reads as one 0 and a piece that is no number as 0 in its place.
    m_LstProduceSpeed = Halvern::Helper::String2IntArray(m_ProduceSpeed, "|");
    m_LstProduceStorge = Halvern::Helper::String2IntArray(m_ProduceStorge, "|");
    m_LstStorage = Halvern::Helper::String2IntArray(m_Storage, "|");
    m_LstUpdateCount = Halvern::Helper::String2IntArray(m_UpdateCount, "|");
    m_LstUpdateTime = Halvern::Helper::String2IntArray(m_UpdateTime, "|");
}

// The first entry belongs to level 1, so the index is level - 1. With 10|20|30, level 2 gives 20
// and level 7 gives the last entry, 30.
int TDHomelandConfig::FromLevelOne(const std::vector<int>& list, int level, std::string_view listName) const {
    if (level < 1 || list.empty()) {
        Halvern::Log::e("HomelandConfig row {0}: no {1} for building level {2}; 0 is used", m_ID, listName, level);
        return 0;
    }
    return level <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level - 1)] : list.back();
}

int TDHomelandConfig::FromLevelZero(const std::vector<int>& list, int level, std::string_view listName) const {
    // The empty check also guards list.back() below, which is undefined on an empty vector.
    if (level < 0 || list.empty()) {
        Halvern::Log::e("HomelandConfig row {0}: no {1} for the upgrade from level {2}; 0 is used", m_ID, listName,
                        level);
        return 0;
    }
    // Here the level is the index itself: with 10|20|30, level 0 gives 10, level 2 gives 30, and
    // so does level 3.
    return level < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level)] : list.back();
}

int TDHomelandConfig::GetProduceSpeed(int level) const { return FromLevelOne(m_LstProduceSpeed, level, "ProduceSpeed"); }

int TDHomelandConfig::GetProduceStorge(int level) const {
    return FromLevelOne(m_LstProduceStorge, level, "ProduceStorge");
}

int TDHomelandConfig::GetStorage(int level) const { return FromLevelOne(m_LstStorage, level, "Storage"); }

int TDHomelandConfig::GetNextLevelNeedCount(int level) const {
    return FromLevelZero(m_LstUpdateCount, level, "UpdateCount");
}

int TDHomelandConfig::GetNextLevelNeedTime(int level) const { return FromLevelZero(m_LstUpdateTime, level, "UpdateTime"); }

}  // namespace Fenmark::Game
