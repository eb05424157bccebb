#pragma once

#include "framework/res/ABUnit.h"

#include <vector>

namespace Halvern {

class AssetDataTable;

// Compares two indexes bundle by bundle.
class ABUnitHelper {
public:
    ABUnitHelper() = delete;

    // The bundles of newData (every package, the last first) that are later than oldData's:
    // present in both with another md5 and a newer build time, or, with addNew, missing
    // from oldData. Empty when either table is missing.
    [[nodiscard]] static std::vector<ABUnit> CalculateLateList(const AssetDataTable* oldData,
                                                                const AssetDataTable* newData, bool addNew);
};

}  // namespace Halvern
