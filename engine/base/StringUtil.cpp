/*
 * Byte-level helpers that cut, join, trim, compare, rewrite, parse and decode text, holding no
 * state between calls. Text is treated as UTF-8: trimming, counting, cutting and validating step
 * through it with NextCodePoint, which moves forward at least one byte until the end, so those
 * loops finish even on damaged input. Case changes and splitting work on raw bytes instead. The
 * number parsers trim ASCII blanks, parse into a local and write the caller's variable only on
 * success. Floats go through the double parser, which checks the written shape first and asks
 * DecimalMagnitude to tell overflow from underflow.
 */
#include "engine/base/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Part decides ownership: std::string copies each piece, std::string_view points into text. The
// separator must not be empty, since find would then match at start without advancing and the loop
// would never end.
template <class Part>
std::vector<Part> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<Part> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is added even when empty, so "a|" gives "a" and "", and a
    // text without separators comes back whole.
    parts.emplace_back(text.substr(start));
    return parts;
}

// The separator goes only between parts, so joining the result of a split with the same separator
// restores the text. An empty list gives an empty string.
template <class Part>
std::string JoinParts(const std::vector<Part>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed. Bytes
// of multi-byte characters fail both tests whether char is signed or not.
constexpr bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Bytes of multi-byte UTF-8 characters lie outside the letter ranges, so mapping a text byte by
// byte leaves them intact and keeps its length.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view TrimAsciiBlanks(std::string_view text) {
    while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Length of the code point that ends at byte end (for walking backwards); 0 when not a valid sequence.
size_t LastCodePointLength(std::string_view text, char32_t& codePoint) {
    size_t n = text.size();
    for (size_t len = 1; len <= 4 && len <= n; ++len) {
        unsigned char lead = static_cast<unsigned char>(text[n - len]);
        // At the fourth byte the search stops even on a continuation byte; decoding from there
        // then ends short of n and the result is 0.
        if (len < 4 && (lead & 0xC0) == 0x80) continue;  // continuation byte: look further back
        size_t pos = n - len;
        char32_t cp = 0;
        // The sequence must end exactly at the end of the text. With C3 A9 A9 the lead is found
        // three bytes back but decodes only two, so the stray last byte gives 0.
        if (NextCodePoint(text, pos, cp) && pos == n) {
            codePoint = cp;
            return len;
        }
        return 0;
    }
    return 0;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& out) {
    text = TrimAsciiBlanks(text);
    // from_chars accepts a leading minus but not a plus, so the plus is removed here. The second
    // sign check stops "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    Int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, which rejects "12abc" and "1.5"; ec reports values that
    // don't fit Int.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Checks the shape [sign] digits [. digits] [e [sign] digits] with at least one digit in
// the mantissa, which from_chars alone would widen to "inf", "nan" and hexadecimal forms.
bool IsDecimalNumberText(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Digits on both sides of the point share one count, so "3." and ".5" pass while "." alone
    // fails.
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

bool ParseDoubleText(std::string_view text, double& out) {
    text = TrimAsciiBlanks(text);
    if (!IsDecimalNumberText(text)) return false;
    // The shape check guarantees at least one digit, so front() is valid here. The sign is taken
    // off because from_chars refuses a plus, and put back at the end.
    bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars reports both extremes with the same error and leaves value untouched. "1e400" has
    // magnitude 400 and fails; "1e-400" has -400 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(text) >= 0) return false;  // too large
        value = 0.0;                                     // too small: underflows to zero
    } else if (ec != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

// --- splitting and joining

std::vector<std::string> Split(std::string_view text, char separator) {
    return SplitAt<std::string>(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // SplitAt can't take an empty separator, so the text is returned as a single part.
    if (separator.empty()) return {std::string(text)};
    return SplitAt<std::string>(text, separator);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    return SplitAt<std::string_view>(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return JoinParts(parts, separator);
}

std::string Join(const std::vector<std::string_view>& parts, std::string_view separator) {
    return JoinParts(parts, separator);
}

// --- trimming and tests

bool IsWhiteSpace(char32_t c) {
    // Works on decoded code points, since most of these blanks take several bytes. The zero-width
    // space U+200B lies just past the 0x2000 range and doesn't count as blank.
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        char32_t cp = 0;
        // Decoding moves next, not pos, so pos still marks the start of the first character to
        // keep. A bad byte decodes as U+FFFD, which isn't blank, and ends the trimming.
        if (!NextCodePoint(text, next, cp) || !IsWhiteSpace(cp)) break;
        pos = next;
    }
    return text.substr(pos);
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        char32_t cp = 0;
        size_t len = LastCodePointLength(text, cp);
        // A length of 0 means cp was not set, so it is tested first; trimming stops there and the
        // damaged tail is kept.
        if (len == 0 || !IsWhiteSpace(cp)) break;
        text.remove_suffix(len);
    }
    return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool IsNullOrWhiteSpace(std::string_view text) { return Trim(text).empty(); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Lengths can be compared first because ASCII case folding never changes the byte count.
    // Accented letters match only when their bytes are equal.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// --- rewriting

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at the same place forever in the loop below.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search resumes after the match in the source, so inserted text is never searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// --- numbers

bool TryParseInt(std::string_view text, std::int32_t& out) { return ParseInteger(text, out); }

// The output type sets the range: "3000000000" is accepted here but fails in TryParseInt.
bool TryParseInt64(std::string_view text, std::int64_t& out) { return ParseInteger(text, out); }

bool TryParseDouble(std::string_view text, double& out) {
    double value = 0;
    if (!ParseDoubleText(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool TryParseFloat(std::string_view text, float& out) {
    // Through double, then one rounding to float: the nearest float to the written
    // decimal in all but vanishingly rare double-rounding cases.
    double value = 0;
    if (!TryParseDouble(text, value)) return false;
    // Converting a double beyond the float range is undefined behaviour, so "1e39" is refused
    // before the cast.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

// Finds the first non-zero digit's place, then adds the exponent. "1500" gives 3, "0.00012" gives
// -4 and "12e3" gives 1 + 3 = 4. When every digit is zero, only the exponent counts.
long DecimalMagnitude(std::string_view text) {
    std::size_t i = !text.empty() && (text.front() == '-' || text.front() == '+') ? 1 : 0;
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    long magnitude = 0;
    bool isFound = false;
    const std::size_t integerStart = i;
    while (isDigit(i)) ++i;
    const auto integerDigits = static_cast<long>(i - integerStart);
    for (long k = 0; k < integerDigits && !isFound; ++k) {
        if (text[integerStart + static_cast<std::size_t>(k)] != '0') {
            magnitude = integerDigits - 1 - k;
            isFound = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (long j = 1; isDigit(i); ++i, ++j) {
            if (!isFound && text[i] != '0') {
                magnitude = -j;
                isFound = true;
            }
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool isNegative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        long exponent = 0;
        // Clamping at each step keeps the product within a 32-bit long, while the loop still runs
        // through all the exponent digits.
        for (; isDigit(i); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
        magnitude += isNegative ? -exponent : exponent;
    }
    return magnitude;
}

bool TryParseBool(std::string_view text, bool& out) {
    std::int64_t number = 0;
    // Numbers are tried first, so "2" is true and "0" and "-1" are false. A fraction such as "1.5"
    // or an integer beyond 64 bits falls through to the words and fails.
    if (TryParseInt64(text, number)) {
        out = number > 0;
        return true;
    }
    std::string_view word = TrimAsciiBlanks(text);
    if (EqualsIgnoreCase(word, "true")) { out = true; return true; }
    if (EqualsIgnoreCase(word, "false")) { out = false; return true; }
    return false;
}

// --- UTF-8

bool NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint) {
    if (pos >= text.size()) return false;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    }
    size_t len = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte gives the length and the top bits: C3 A9 starts with 3, and (3 << 6) | 0x29 is
    // 0xE9. Leads outside these ranges leave len at 0 and count as invalid.
    if (lead >= 0xC2 && lead <= 0xDF) { len = 2; cp = lead & 0x1F; minimum = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { len = 3; cp = lead & 0x0F; minimum = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { len = 4; cp = lead & 0x07; minimum = 0x10000; }
    // The length is checked before any continuation byte is read, so a sequence cut off at the end
    // never reads past the text.
    bool valid = len > 0 && pos + len <= text.size();
    for (size_t i = 1; valid && i < len; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) valid = false;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects values written in more bytes than needed, such as E0 80 80, as well as surrogates
    // and values past U+10FFFF.
    if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    if (!valid) {
        codePoint = 0xFFFD;
        // Only one byte is skipped, so a good character after a broken lead survives: C3 followed
        // by "A" gives U+FFFD, then "A".
        ++pos;
        return true;
    }
    codePoint = cp;
    pos += len;
    return true;
}

// Replacement happens before the length is chosen, so no surrogate is ever encoded. U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room for the whole result.
    out.reserve(text.size());
    size_t pos = 0;
    char32_t cp = 0;
    while (NextCodePoint(text, pos, cp)) out.push_back(cp);
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, cp);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    char32_t cp = 0;
    // The loop tests pos because NextCodePoint also returns true for a bad byte.
    while (pos < text.size()) {
        size_t before = pos;
        NextCodePoint(text, pos, cp);
        // A real U+FFFD is three bytes long; a one-byte step to U+FFFD marks a bad byte.
        if (cp == 0xFFFD && pos - before == 1) return false;
    }
    return true;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
    char32_t cp = 0;
    while (NextCodePoint(text, pos, cp)) ++count;
    return count;
}

// Code points from 0x10000 up take a surrogate pair: "a" followed by U+1F600 counts 3 here and 2
// in Utf8Length.
size_t Utf16Length(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
    char32_t cp = 0;
    while (NextCodePoint(text, pos, cp)) count += cp >= 0x10000 ? 2 : 1;
    return count;
}

std::string Utf8Substring(std::string_view text, size_t start, size_t count) {
    size_t pos = 0;
    char32_t cp = 0;
    // Decoding serves only to find byte offsets. For start 1 and count 1 in "aéb", begin is 1 and
    // pos ends at 3. A start past the end stops at the text size and gives an empty string.
    for (size_t i = 0; i < start && NextCodePoint(text, pos, cp); ++i) {}
    size_t begin = pos;
    for (size_t i = 0; i < count && NextCodePoint(text, pos, cp); ++i) {}
    // The original bytes are copied, so invalid ones stay as they are instead of turning into
    // U+FFFD.
    return std::string(text.substr(begin, pos - begin));
}

}  // namespace Engine
