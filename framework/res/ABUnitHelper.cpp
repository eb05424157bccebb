/*
 * Walks the new index and looks up each bundle by name in the old one, copying out the later ones.
 */
#include "framework/res/ABUnitHelper.h"

#include "framework/res/AssetDataTable.h"

namespace Halvern {

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable* oldData, const AssetDataTable* newData,
                                                    bool addNew) {
    std::vector<ABUnit> result;
    if (!oldData || !newData) return result;
    for (const ABUnit* unit : newData->GetAllABUnit()) {
        const ABUnit* old = oldData->GetABUnit(unit->abName);
        if (!old) {
            if (addNew) result.push_back(*unit);
            continue;
        }
        // Both tests must hold: another md5 with an equal or older build time does not count.
        if (old->md5 != unit->md5 && old->buildTime < unit->buildTime) result.push_back(*unit);
    }
    return result;
}

}  // namespace Halvern
