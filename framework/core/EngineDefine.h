#pragma once

#include <string_view>

namespace Halvern {

// Framework-wide keys.
struct EngineDefine {
    // Preferences key (integer) of the vibration switch: above 0 is on; a missing key reads as 1 (on).
    static constexpr std::string_view BUZZ_STATE = "BuzzState";
};

}  // namespace Halvern
