#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// Scrolling axis of a list view or page snap.
enum class Layout { Vertical = 0, Horizontal = 1 };
ENGINE_ENUM_NAMES(Layout, Vertical, Horizontal)

// Where a list view puts its items across the scrolling axis.
enum class Alignment { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };
ENGINE_ENUM_NAMES(Alignment, Left, Mid, Right, Top, Bottom)

}  // namespace Halvern
