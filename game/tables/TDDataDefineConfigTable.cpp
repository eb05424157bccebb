/*
 * Looks up a tuning number by its text key and turns a missing row into a logged error and 0.
 */
#include "game/tables/TDDataDefineConfigTable.h"

#include "framework/core/Log.h"

namespace Fenmark::Game {

float TDDataDefineConfigTable::GetValue(std::string_view key) {
    if (const TDDataDefineConfig* row = Find(key)) return row->dataValue();
    Halvern::Log::e("DataDefineConfig has no row {0}; its readers get 0", key);
    return 0.f;
}

}  // namespace Fenmark::Game
