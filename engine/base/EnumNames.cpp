/*
 * Keeps an enum's entries in three orders: as declared, by value and by name. The constructor
 * sorts once, and both look-ups then binary-search their own copy. Text parsing tries a member
 * name first, then a number, and writes the result only on success.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <limits>

#include "engine/base/StringUtil.h"

namespace Engine {

EnumNameTable::EnumNameTable(std::string_view declaredName, std::initializer_list<EnumEntry> entries)
    : m_Entries(entries) {
    // "Game::EventID" puts colon at 4 and keeps "EventID".
    size_t colon = declaredName.rfind("::");
    m_TypeName = std::string(colon == std::string_view::npos ? declaredName : declaredName.substr(colon + 2));
    m_ByValue = m_Entries;
    // Stability keeps equal values in declaration order, so lower_bound in FindName lands on the
    // first declared.
    std::stable_sort(m_ByValue.begin(), m_ByValue.end(),
                     [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; });
    m_ByName = m_Entries;
    std::stable_sort(m_ByName.begin(), m_ByName.end(),
                     [](const EnumEntry& a, const EnumEntry& b) { return a.name < b.name; });
}

std::string_view EnumNameTable::FindName(std::int64_t value) const {
    auto it = std::lower_bound(m_ByValue.begin(), m_ByValue.end(), value,
                               [](const EnumEntry& e, std::int64_t v) { return e.value < v; });
    // lower_bound may stop at a larger value, so equality must be confirmed.
    return it != m_ByValue.end() && it->value == value ? it->name : std::string_view{};
}

bool EnumNameTable::FindValue(std::string_view name, std::int64_t& value) const {
    auto it = std::lower_bound(m_ByName.begin(), m_ByName.end(), name,
                               [](const EnumEntry& e, std::string_view n) { return e.name < n; });
    if (it == m_ByName.end() || it->name != name) return false;
    value = it->value;
    return true;
}

namespace Detail {

bool ParseEnumText(const EnumNameTable& table, std::string_view text, bool isSigned, int size, std::int64_t& value) {
    std::string_view name = Trim(text);
    if (table.FindValue(name, value)) return true;
    std::int64_t number = 0;
    if (!TryParseInt64(name, number)) return false;
    // The number must fit the underlying type.
    int bits = size * 8;
    if (isSigned) {
        if (bits < 64) {
            // A one-byte signed type gives limit 128 and accepts -128..127.
            std::int64_t limit = std::int64_t{1} << (bits - 1);
            if (number < -limit || number >= limit) return false;
        }
    } else {
        if (number < 0) return false;
        // A one-byte unsigned type accepts 0..255; at 64 bits the shift would be undefined, so it
        // is skipped.
        if (bits < 64 && number >= (std::int64_t{1} << bits)) return false;
    }
    value = number;
    return true;
}

}  // namespace Detail

}  // namespace Engine
