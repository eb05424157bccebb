/*
 * Looks up a guide row by id, logging an error when none matches.
 */
#include "guide/tables/TDGuideTable.h"

#include "framework/core/Log.h"

namespace Halvern {

const TDGuide* TDGuideTable::GetData(int id) {
    if (const TDGuide* row = Find(id)) return row;
    Log::e("Can't find key {0} in TDGuide", id);
    return nullptr;
}

}  // namespace Halvern
