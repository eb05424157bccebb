/*
 * Resolves an item's Type text to its enum value through a name lookup, falling back to one fixed
 * kind when the lookup fails.
 */
#include "game/tables/TDPropConfigTable.h"

#include "framework/core/Log.h"

#include <cstdint>

namespace Fenmark::Game {

Enum_RewardType TDPropConfig::GetPropType() const {
    std::int64_t value = 0;
    if (Engine::EnumNames<Enum_RewardType>().FindValue(m_Type, value)) return static_cast<Enum_RewardType>(value);
    Halvern::Log::w("PropConfig row {0}: Type \"{1}\" names no item kind; the item counts as Prop", m_Id, m_Type);
    return Enum_RewardType::Prop;
}

}  // namespace Fenmark::Game
