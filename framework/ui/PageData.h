#pragma once

#include <string>

#include "framework/ui/PrefixedUIData.h"

namespace Halvern {

// The registry record of a page attached inside a panel: never a singleton, cache count -1.
// Main thread only.
class PageData : public PrefixedUIData<PageData> {
public:
    PageData(int pID, ClassType pType, std::string pName, bool abMode)
        : PrefixedUIData(pID, pType, std::move(pName), false, -1, abMode) {}
};

}  // namespace Halvern
