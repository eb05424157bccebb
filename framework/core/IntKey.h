#pragma once

#include <concepts>
#include <type_traits>

namespace Halvern {

// A key the event bus and the state factories take: any enumeration member or plain
// integer, used by its integer value.
template <class K>
concept IntKey = std::is_enum_v<K> || (std::integral<K> && !std::same_as<K, bool>);

template <IntKey K>
constexpr int ToIntKey(K key) {
    return static_cast<int>(key);
}

}  // namespace Halvern
