#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Engine {

// Composite format strings as the game's texts and logs write them:
//   "{0}", "{1}", repeated and out-of-order indices; "{0,5}" / "{0,-5}" right / left
//   aligned in 5 characters (code points); "{0:D2}", "{0:00}", "{0:F1}", "{0:N0}" and
//   the other specifiers of NumberFormat.h; "{{" and "}}" for literal braces.
// Numeric specifiers apply to numbers, enums take G/F (name), D and X (value), vectors
// and colours apply the specifier to each component; other values ignore it.
//
// Texts come from tables and servers, so a bad item (malformed, unmatched brace,
// missing argument, specifier that does not apply) never throws: it stays in the
// result as written and the call logs one warning. Pure otherwise; any thread.

std::string FormatValues(std::string_view format, std::span<const Value> args);
void AppendFormatValues(std::string& out, std::string_view format, std::span<const Value> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatValues(format, {});
    } else {
        const Value values[] = {Value(args)...};
        return FormatValues(format, values);
    }
}

// One value under one specifier ("D2", "F1", "0.0"; empty for the plain text). False,
// with nothing appended, when the specifier does not apply to the value.
bool AppendValue(std::string& out, const Value& value, std::string_view specifier);

// The plain text of a value (Value::ToString).
inline std::string ToText(const Value& value) { return value.ToString(); }

}  // namespace Engine
