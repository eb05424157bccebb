#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// How a panel's opening and closing are reported to the panel-event logger; None is never
// reported, the logger decides what the other kinds mean.
enum class PanelEventLogType : int {
    None = 0,
    Single = 1,
    LifeCircleSingle = 2,
    Repeat = 3,
    Mix = 4,
};

ENGINE_ENUM_NAMES(PanelEventLogType, None, Single, LifeCircleSingle, Repeat, Mix)

}  // namespace Halvern
