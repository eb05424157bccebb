#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Halvern {

// The layer a panel opens in: bottom panels share sort index 0, auto panels stack in steps
// of 10 from 20, top panels from 10000010 above every auto panel.
enum class PanelType : std::uint8_t {
    Bottom = 0,
    Auto = 1,
    Top = 2,
};

ENGINE_ENUM_NAMES(PanelType, Bottom, Auto, Top)

}  // namespace Halvern
