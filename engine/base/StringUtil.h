#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Text helpers shared by the engine and the game. Pure functions, any thread.
// Letter case is ASCII only; white space is ASCII plus the Unicode blanks (no-break,
// ideographic and the other space characters), since names may be typed on CJK keyboards.

// --- splitting and joining
// Every part is kept, empty ones too ("a||b" split at '|' gives "a", "", "b"); an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The same as views into text (text must outlive them).
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Join(const std::vector<std::string_view>& parts, std::string_view separator);

// --- trimming and tests
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
bool IsWhiteSpace(char32_t codePoint);
bool IsNullOrWhiteSpace(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// --- rewriting
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Every occurrence of from, left to right; an empty from leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// --- numbers, locale-independent. Surrounding ASCII blanks and a leading sign are allowed;
// anything else (a fraction for integers, trailing letters, out of range) fails and leaves out unchanged.
bool TryParseInt(std::string_view text, std::int32_t& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
// "." is the decimal point, an exponent is allowed ("1.5", "-.5", "3.", "2e-3"); no thousands separators,
// no "inf"/"nan"; a value too large for the type fails, one too small becomes 0.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
// For a valid decimal number text other than zero ("-0.00012", "1.5e300"): the power of ten of its
// first non-zero digit (-4, 300), the exponent clamped to a million. Tells a number past the double
// range (0 or more) from one too small for it (below 0).
long DecimalMagnitude(std::string_view numberText);
// As the tables read flags: an integer is true when above 0; otherwise "true" / "false" in any letter case.
bool TryParseBool(std::string_view text, bool& out);

// --- UTF-8. Invalid or truncated sequences decode as U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);  // surrogates and values above U+10FFFF become U+FFFD
// Reads the code point at byte offset pos and moves pos past it; false at the end of the text.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint);
bool IsValidUtf8(std::string_view text);
size_t Utf8Length(std::string_view text);   // code points
size_t Utf16Length(std::string_view text);  // UTF-16 units, as string lengths are counted on the phone
// count code points from code point start (clamped to the text).
std::string Utf8Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

}  // namespace Engine
