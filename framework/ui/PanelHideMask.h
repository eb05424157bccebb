#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Halvern {

// What a panel does to every panel below it in the stack (bit flags): UnInteractive keeps
// them visible without input, Hide hides them.
enum class PanelHideMask : std::uint8_t {
    None = 0,
    UnInteractive = 1,
    Hide = 2,
};

ENGINE_ENUM_NAMES(PanelHideMask, None, UnInteractive, Hide)

[[nodiscard]] constexpr PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
    return static_cast<PanelHideMask>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr PanelHideMask& operator|=(PanelHideMask& a, PanelHideMask b) { return a = a | b; }
[[nodiscard]] constexpr bool HasMask(PanelHideMask mask, PanelHideMask bit) {
    return (static_cast<std::uint8_t>(mask) & static_cast<std::uint8_t>(bit)) != 0;
}

}  // namespace Halvern
