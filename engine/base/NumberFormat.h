#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Numbers as text for logs, labels and composite formats; locale-independent ("." and ",").
//
// Default text: integers plain; floats and doubles in their shortest round-trip digits
// ("1" for 1.0f, "0.1" for 0.1f), switching to "1E+07" / "1E-05" outside the plain range
// (more integer digits than 7 for float / 15 for double, or below 0.0001); "NaN",
// "Infinity", "-Infinity"; negative zero prints "0".
//
// Format specifiers, as the game writes them after the colon of "{0:...}":
//   D[n]  integers only, at least n digits ("D2": 5 -> "05", -5 -> "-05", 125 -> "125")
//   X[n]  integers only, upper-case hex (x: lower), 32-bit two's complement for int
//   F[n]  fixed, n decimals (default 2)       N[n]  fixed with "," thousands (default 2)
//   P[n]  percent, times 100 with "%" (default 2)   E[n]  "1.234560E+003" (default 6)
//   G[n]  n significant digits (none: default text)   R  default text
//   custom patterns: "0" digit or zero, "#" digit if any, "." point, "," thousands (or
//   /1000 before the point), "%" percent, 'quoted' and \escaped literals, ";" sections
//   (positive;negative;zero) — "00", "000", "0.0", "0.##", "#,##0".
// Float and double digits for F, N, P, E, G[n] and custom patterns are first taken to 7
// (float) or 15 (double) significant digits, then rounded half away from zero, so
// "{0:F1}" of 0.25 gives "0.3" and "{0:00}" of 3.6f gives "04".

void AppendInteger(std::string& out, std::int64_t value);
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);

// False, with nothing appended, when the specifier is not valid for the number
// (D or X on a float, an unknown letter, a precision above 99, an exponent pattern).
bool AppendFormatted(std::string& out, std::int64_t value, bool is32Bit, std::string_view specifier);
bool AppendFormatted(std::string& out, double value, bool isFloat, std::string_view specifier);

}  // namespace Engine
