#pragma once

#include "framework/ui/PrefixedUIData.h"

namespace Halvern {

// The registry record of a panel. Main thread only.
class PanelData : public PrefixedUIData<PanelData> {
public:
    using PrefixedUIData::PrefixedUIData;
};

}  // namespace Halvern
