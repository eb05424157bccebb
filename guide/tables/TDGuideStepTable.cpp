/*
 * Finds guide steps by id or by owning guide; first and last mean position among the rows, not the
 * lowest or highest id.
 */
#include "guide/tables/TDGuideStepTable.h"

#include "framework/core/Log.h"

namespace Halvern {

const TDGuideStep* TDGuideStepTable::GetData(int id) {
    if (const TDGuideStep* row = Find(id)) return row;
    Log::e("Can't find key {0} in TDGuideStep", id);
    return nullptr;
}

std::vector<const TDGuideStep*> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    return FindAll([guideID](const TDGuideStep& row) { return row.GuideID() == guideID; });
}

const TDGuideStep* TDGuideStepTable::GetGuideFirstStep(int guideID) {
    return FindFirst([guideID](const TDGuideStep& row) { return row.GuideID() == guideID; });
}

const TDGuideStep* TDGuideStepTable::GetGuideLastStep(int guideID) {
    const RowList& rows = dataList();
    // Scans from the back and stops at the first match: for rows of guides 7, 7, 8, guide 7 gives
    // the second row.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->GuideID() == guideID) return &*it;
    }
    return nullptr;
}

}  // namespace Halvern
