#pragma once

#include "engine/base/EnumNames.h"

namespace Halvern {

// A panel's answer to the back key, read as two bits: BLOCK stops asking the panels below,
// PROCESS marks the press handled so the default back-key action does not run.
enum class BackKeyCodeResult : int {
    NONE = 0,
    BLOCK = 1,
    PROCESS = 2,
    PROCESS_AND_BLOCK = 3,
};

ENGINE_ENUM_NAMES(BackKeyCodeResult, NONE, BLOCK, PROCESS, PROCESS_AND_BLOCK)

[[nodiscard]] constexpr bool HasResult(BackKeyCodeResult result, BackKeyCodeResult bit) {
    return (static_cast<int>(result) & static_cast<int>(bit)) != 0;
}

}  // namespace Halvern
