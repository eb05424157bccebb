#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/TypeName.h"

namespace Engine {

// Member names of one enumeration, declared once next to the enum with
//
//   enum class EventID { OnHpZero = 12, ... };
//   ENGINE_ENUM_NAMES(EventID, OnHpZero, ...)                 // text = member name
//   ENGINE_ENUM_NAMED(LogLevel, (kNone, "None"), ...)          // text given per member
//
// at namespace scope in the enum's own namespace, or with the _IN_CLASS forms inside
// the class that declares a nested enum. The table is found by argument-dependent
// look-up, so any namespace works. Lists of several hundred members are fine.

struct EnumEntry {
    std::int64_t value = 0;
    std::string_view name;  // points at a string literal
};

// The built table: look-ups by value and by name in O(log n). Immutable after construction.
class EnumNameTable {
public:
    EnumNameTable(std::string_view declaredName, std::initializer_list<EnumEntry> entries);

    // --- queries
    [[nodiscard]] const std::string& TypeName() const { return m_TypeName; }
    // The member name of the value; empty when no member has it. With several members
    // of one value the first declared wins.
    [[nodiscard]] std::string_view FindName(std::int64_t value) const;
    // The value of the member with exactly that name.
    [[nodiscard]] bool FindValue(std::string_view name, std::int64_t& value) const;
    [[nodiscard]] std::span<const EnumEntry> Entries() const { return m_Entries; }  // declaration order

private:
    std::string m_TypeName;               // short name, without qualifiers
    std::vector<EnumEntry> m_Entries;     // declaration order
    std::vector<EnumEntry> m_ByValue;     // sorted by value, stable
    std::vector<EnumEntry> m_ByName;      // sorted by name
};

// Any enum that has a table declared with the macros below.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* tag) {
    { EngineEnumNameTable(tag) } -> std::same_as<const EnumNameTable&>;
};

template <NamedEnum E>
const EnumNameTable& EnumNames() {
    return EngineEnumNameTable(static_cast<E*>(nullptr));
}

// Integer value of any enum, widened.
template <class E>
    requires std::is_enum_v<E>
constexpr std::int64_t EnumValue(E e) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(e));
}

// The member name, or the decimal value when no member has that value (or the enum has no table).
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E e) {
    if constexpr (NamedEnum<E>) {
        std::string_view name = EnumNames<E>().FindName(EnumValue(e));
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(EnumValue(e));
}

// The short type name of the enum.
template <class E>
    requires std::is_enum_v<E>
const std::string& EnumTypeName() {
    if constexpr (NamedEnum<E>) {
        return EnumNames<E>().TypeName();
    } else {
        return TypeName<E>();
    }
}

namespace Detail {
bool ParseEnumText(const EnumNameTable& table, std::string_view text, bool isSigned, int size, std::int64_t& value);
}  // namespace Detail

// Reads an enum from its exact member name (surrounding blanks ignored) or from a decimal
// number that fits the enum's underlying type, as tables write them. On failure out is unchanged.
template <NamedEnum E>
bool EnumParse(std::string_view text, E& out) {
    using U = std::underlying_type_t<E>;
    std::int64_t value = 0;
    if (!Detail::ParseEnumText(EnumNames<E>(), text, std::is_signed_v<U>, static_cast<int>(sizeof(U)), value)) {
        return false;
    }
    out = static_cast<E>(static_cast<U>(value));
    return true;
}

}  // namespace Engine

// --- declaration macros (C++20 __VA_OPT__ iteration; up to about a thousand members)

#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(__VA_ARGS__))))
#define ENGINE_PP_EXPAND4(...) ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
#define ENGINE_PP_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, ctx, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, ctx, first, ...) \
    macro(ctx, first) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, ctx, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP
#define ENGINE_PP_UNPAREN(...) __VA_ARGS__
#define ENGINE_PP_CALL(m, ...) m(__VA_ARGS__)

#define ENGINE_ENUM_ENTRY_(E, member) ::Engine::EnumEntry{::Engine::EnumValue(E::member), #member},
#define ENGINE_ENUM_NAMED_ENTRY_I_(E, member, text) ::Engine::EnumEntry{::Engine::EnumValue(E::member), text},
#define ENGINE_ENUM_NAMED_ENTRY_(E, pair) ENGINE_PP_CALL(ENGINE_ENUM_NAMED_ENTRY_I_, E, ENGINE_PP_UNPAREN pair)

#define ENGINE_ENUM_TABLE_BODY_(E, entryMacro, ...)                                                       \
    {                                                                                                    \
        static const ::Engine::EnumNameTable table(#E, {ENGINE_PP_FOR_EACH(entryMacro, E, __VA_ARGS__)}); \
        return table;                                                                                    \
    }

// Member names equal to the members' identifiers.
#define ENGINE_ENUM_NAMES(E, ...)                                           \
    [[maybe_unused]] inline const ::Engine::EnumNameTable& EngineEnumNameTable(E*) \
        ENGINE_ENUM_TABLE_BODY_(E, ENGINE_ENUM_ENTRY_, __VA_ARGS__)
// Member names given as (member, "Text") pairs.
#define ENGINE_ENUM_NAMED(E, ...)                                           \
    [[maybe_unused]] inline const ::Engine::EnumNameTable& EngineEnumNameTable(E*) \
        ENGINE_ENUM_TABLE_BODY_(E, ENGINE_ENUM_NAMED_ENTRY_, __VA_ARGS__)
// The same for an enum nested in a class, written inside that class.
#define ENGINE_ENUM_NAMES_IN_CLASS(E, ...) \
    friend const ::Engine::EnumNameTable& EngineEnumNameTable(E*) ENGINE_ENUM_TABLE_BODY_(E, ENGINE_ENUM_ENTRY_, __VA_ARGS__)
#define ENGINE_ENUM_NAMED_IN_CLASS(E, ...) \
    friend const ::Engine::EnumNameTable& EngineEnumNameTable(E*) ENGINE_ENUM_TABLE_BODY_(E, ENGINE_ENUM_NAMED_ENTRY_, __VA_ARGS__)
