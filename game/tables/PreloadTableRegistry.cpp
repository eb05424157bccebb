/*
 * Holds one getter per slot in a fixed array indexed by the enum value. Install stores a getter
 * without calling it; Take calls it each time, so an install must come before the matching Take.
 */
#include "game/tables/PreloadTableRegistry.h"

#include <array>
#include <utility>

namespace Fenmark::Game {
namespace {

// Cashout must stay the last enumerator, since the array's size is taken from it.
constexpr std::size_t kSlotCount = static_cast<std::size_t>(PreloadTableRegistry::Slot::Cashout) + 1;

std::array<PreloadTableRegistry::Getter, kSlotCount>& Getters() {
    static std::array<PreloadTableRegistry::Getter, kSlotCount> s_Getters;
    return s_Getters;
}

}  // namespace

void PreloadTableRegistry::Install(Slot slot, Getter getter) {
    Getters()[static_cast<std::size_t>(slot)] = std::move(getter);
}

bool PreloadTableRegistry::IsInstalled(Slot slot) { return static_cast<bool>(Getters()[static_cast<std::size_t>(slot)]); }

std::optional<Halvern::TDTableMetaData> PreloadTableRegistry::Take(Slot slot) {
    const Getter& getter = Getters()[static_cast<std::size_t>(slot)];
    if (!getter) return std::nullopt;
    return getter();
}

void PreloadTableRegistry::Clear() { Getters().fill(nullptr); }

}  // namespace Fenmark::Game
