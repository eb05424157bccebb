/*
 * Turns integers and floating-point numbers into text, following either a letter specifier with
 * optional digits or a custom digit pattern. Most paths first convert the number to a list of
 * decimal digits with a scale, round and shift that list, and then lay it out, so rounding works
 * on decimal digits and not on binary fractions. Plain, decimal and hexadecimal integers skip that
 * form and are written directly. A specifier that does not apply is refused before anything is
 * appended, which callers rely on when they put the raw text in its place.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

constexpr int kFloatDigits = 7;    // significant digits taken from a float before rounding
constexpr int kDoubleDigits = 15;  // the same for a double
constexpr int kMaxPrecision = 99;

// A decimal number 0.d1d2d3... x 10^scale with no leading or trailing zero digits; zero has no digits.
struct Decimal {
    // 1234.5 is stored as digits 12345 with scale 4, and 0.05 as digit 5 with scale -1. The scale
    // is thus the number of integer digits when positive, and zero keeps scale 0.
    bool negative = false;
    int count = 0;
    int scale = 0;
    // Room for the 20 digits of the largest unsigned 64-bit integer and the 17 a double can need.
    char digits[40] = {};

    [[nodiscard]] bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so the layout code can run past either end
    // without checks of its own.
    [[nodiscard]] char Digit(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }

    void TrimZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        // Dropping trailing digits leaves the scale right because it is measured from the front;
        // only zero needs it reset.
        if (count == 0) scale = 0;
    }

    // Keeps the first `keep` digits, rounding half away from zero.
    void Round(int keep) {
        // Counts from the leading digit, so rounding to n decimals means keeping scale + n. 1.25
        // is digits 125 with scale 1; for one decimal, 2 are kept and the dropped 5 turns 12 into
        // 13.
        if (keep >= count) return;
        // The number is below a tenth of the last kept place, so it cannot round up: 0.006 at one
        // decimal keeps -1 digits. With 0 kept it still can, as 0.06 becomes 0.1.
        if (keep < 0) {
            count = 0;
            scale = 0;
            return;
        }
        bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            // Nines that carry become trailing zeros, so they are dropped and the digit before
            // them goes up by one.
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') --i;
            // All kept digits were nines, or none was kept: 9.96 at one decimal has 99 kept and
            // becomes digit 1 with scale 2, which is 10.
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++scale;
            } else {
                ++digits[i];
                count = i + 1;
            }
        }
        TrimZeros();
    }
};

Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also works for the lowest int64 value, whose positive
    // counterpart does not fit the signed type.
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return d;
    auto result = std::to_chars(d.digits, d.digits + sizeof(d.digits), magnitude);
    d.count = static_cast<int>(result.ptr - d.digits);
    // Set before trimming, so that 1200 keeps scale 4 while its digits shrink to 12.
    d.scale = d.count;
    d.TrimZeros();
    return d;
}

// Parses "d.ddde+XX" (the scientific form of to_chars and printf) of a non-negative number.
Decimal FromScientific(const char* text, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        // Skips the point, and ignores digits beyond the array's room.
        if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(sizeof(d.digits))) d.digits[d.count++] = *p;
    }
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Leading zeros only occur for zero itself.
    int lead = 0;
    while (lead < d.count && d.digits[lead] == '0') ++lead;
    if (lead == d.count) {
        d.count = 0;
        d.scale = 0;
        return d;
    }
    // The text has one digit before the point and the stored form has none, hence the one added:
    // "1.5e+02" gives scale 3.
    d.scale = exponent + 1;
    d.TrimZeros();
    return d;
}

// The value must be finite, because "inf" and "nan" contain no digits and would be read as zero.
// Cutting to the digits the type holds removes binary noise: 0.1f widened to double is
// 0.10000000149..., and seven digits turn it back into 0.1.
Decimal FromDouble(double value, int significantDigits) {
    char buffer[64];
    // One byte is held back for the terminator that FromScientific needs.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, std::fabs(value), std::chars_format::scientific,
                                significantDigits - 1);
    *result.ptr = '\0';
    return FromScientific(buffer, std::signbit(value));
}

// A template so that the value keeps its own type: the shortest text that reads back as the same
// float is usually shorter than that of the same number as a double.
template <class F>
Decimal FromShortest(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, std::fabs(value), std::chars_format::scientific);
    *result.ptr = '\0';
    return FromScientific(buffer, std::signbit(value));
}

void AppendSign(std::string& out, const Decimal& d) {
    // A negative number that was rounded to zero loses its sign: -0.001 under "F2" is "0.00".
    if (d.negative && !d.IsZero()) out += '-';
}

// The sign is always written and the digits are filled up with zeros: 5 with a minimum of 3 gives
// "E+005".
void AppendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::abs(exponent));
    for (int n = static_cast<int>(result.ptr - buffer); n < minDigits; ++n) out += '0';
    out.append(buffer, result.ptr);
}

// Integer part with optional "," grouping, then `decimals` fraction digits. d is rounded already.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouping) {
    AppendSign(out, d);
    if (d.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.scale; ++i) {
            out += d.Digit(i);
            // A comma follows a digit when the number of digits still to come is a multiple of
            // three: 1234567 becomes "1,234,567".
            int fromRight = d.scale - 1 - i;
            if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
        }
    }
    if (decimals > 0) {
        out += '.';
        // With a negative scale the first positions lie before the stored digits and read as '0':
        // 0.05 at two decimals writes "05".
        for (int i = 0; i < decimals; ++i) out += d.Digit(d.scale + i);
    }
}

// Plain digits, or scientific when the number has more integer digits than maxDigits or lies below 1e-4.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char expLetter) {
    // Zero has no stored digits, so the branches below would have nothing to write.
    if (d.IsZero()) {
        out += '0';
        return;
    }
    AppendSign(out, d);
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, d.digits + d.count);
        }
        AppendExponent(out, expLetter, d.scale - 1, 2);
        return;
    }
    if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.scale), '0');
        out.append(d.digits, d.digits + d.count);
        return;
    }
    // Fills up with zeros where the digits were trimmed, as for 1200.
    for (int i = 0; i < d.scale; ++i) out += d.Digit(i);
    if (d.count > d.scale) {
        out += '.';
        out.append(d.digits + d.scale, d.digits + d.count);
    }
}

void AppendScientific(std::string& out, Decimal d, int precision, char letter) {
    // One digit stands before the point, hence the one added. Rounding can raise the scale, so the
    // exponent is taken afterwards: 9.99 at one decimal gives "1.0E+001".
    d.Round(precision + 1);
    AppendSign(out, d);
    out += d.Digit(0);
    if (precision > 0) {
        out += '.';
        for (int i = 1; i <= precision; ++i) out += d.Digit(i);
    }
    AppendExponent(out, letter, d.IsZero() ? 0 : d.scale - 1, 3);
}

// --- custom patterns

// Splits at unquoted ';' into at most three sections; returns their number.
int SplitSections(std::string_view format, std::string_view (&sections)[3]) {
    // Escapes and quotes must be skipped by the same rules here, in AnalysePattern and in
    // AppendCustom, or the scans would disagree about which characters are placeholders.
    int n = 0;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            // An unclosed quote runs to the end of the pattern.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';' && n < 2) {
            sections[n++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    // The last section takes the rest, further semicolons included, and at least one section
    // always exists.
    sections[n++] = format.substr(start);
    return n;
}

struct PatternShape {
    int intCount = 0;      // digit placeholders before the point
    int minInt = 0;        // integer digits always written ("0" placeholders from the first one on)
    int fracCount = 0;     // digit placeholders after the point
    int minFrac = 0;       // fraction digits always written (up to the last "0")
    int percent = 0;
    int thousandsDiv = 0;  // "," right before the point: divide by 1000 each
    bool grouping = false;
};

// Measures the pattern before anything is written, because the first placeholder must know how
// many follow it. False means the pattern is refused.
bool AnalysePattern(std::string_view s, PatternShape& shape) {
    bool afterPoint = false;
    // What a comma means depends on what follows it: with another integer placeholder it asks for
    // grouping, as in "#,##0", and at the point or the end it scales, as in "0,,".
    int pendingCommas = 0;
    int firstZero = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = s.find(c, i + 1);
            i = close == std::string_view::npos ? s.size() : close;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                if (pendingCommas > 0) shape.grouping = true;
                pendingCommas = 0;
                // Remembers how many placeholders precede the first "0", since every one from
                // there on must show a digit: "#0#" has three placeholders and always writes two
                // digits.
                if (c == '0' && firstZero < 0) firstZero = shape.intCount;
                ++shape.intCount;
            } else {
                ++shape.fracCount;
                if (c == '0') shape.minFrac = shape.fracCount;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                shape.thousandsDiv += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == ',') {
            // A comma before the first integer placeholder has no effect.
            if (!afterPoint && shape.intCount > 0) ++pendingCommas;
        } else if (c == '%') {
            ++shape.percent;
        } else if (c == 'E' || c == 'e') {
            size_t next = i + 1;
            if (next < s.size() && (s[next] == '+' || s[next] == '-')) ++next;
            // Only an E followed by a zero, with or without a sign between, is refused; any other
            // E is literal text.
            if (next < s.size() && s[next] == '0') return false;  // exponent patterns are not written by the game
        }
    }
    if (!afterPoint) shape.thousandsDiv += pendingCommas;
    shape.minInt = firstZero < 0 ? 0 : shape.intCount - firstZero;
    return true;
}

bool AppendCustom(std::string& out, Decimal d, std::string_view format) {
    std::string_view sections[3];
    int sectionCount = SplitSections(format, sections);
    int chosen = 0;
    // The section is chosen by the value before rounding: -0.001 under "0.00;(0.00)" gives
    // "(0.00)". When the section for negatives is missing or empty, the first one is used and a
    // minus is added.
    if (d.negative && !d.IsZero() && sectionCount >= 2 && !sections[1].empty()) chosen = 1;
    if (d.IsZero() && sectionCount >= 3 && !sections[2].empty()) chosen = 2;
    std::string_view s = sections[chosen];

    PatternShape shape;
    if (!AnalysePattern(s, shape)) return false;
    // Scaling only moves the decimal point. 0.25 under "0%" goes from scale 0 to 2 and shows 25;
    // 1500000 under "0,,.0" goes from 7 to 1 and shows 1.5.
    if (!d.IsZero()) d.scale += 2 * shape.percent - 3 * shape.thousandsDiv;
    // Must follow the scaling, which decides the digits that fall behind the point.
    d.Round(d.scale + shape.fracCount);

    std::string intDigits;
    for (int i = 0; i < d.scale; ++i) intDigits += d.Digit(i);
    if (static_cast<int>(intDigits.size()) < shape.minInt) {
        // 7 under "000" becomes "007".
        intDigits.insert(0, static_cast<size_t>(shape.minInt) - intDigits.size(), '0');
    }
    // All fraction places are filled first, then zeros that only "#" placeholders cover are cut:
    // 1.5 under "0.0##" goes from "500" to "5".
    std::string fracDigits;
    for (int i = 0; i < shape.fracCount; ++i) fracDigits += d.Digit(d.scale + i);
    while (static_cast<int>(fracDigits.size()) > shape.minFrac && fracDigits.back() == '0') fracDigits.pop_back();

    // The negative section writes its own sign.
    if (chosen == 0) AppendSign(out, d);

    const int total = static_cast<int>(intDigits.size());
    auto emitInt = [&](int index) {
        out += intDigits[static_cast<size_t>(index)];
        int fromRight = total - 1 - index;
        if (shape.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) out += s[++i];
        } else if (c == '\'' || c == '"') {
            size_t close = s.find(c, i + 1);
            size_t end = close == std::string_view::npos ? s.size() : close;
            out.append(s.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                // Digits are matched to placeholders from the right, so this counts the integer
                // placeholders still to come.
                int fromRight = shape.intCount - 1 - intSeen;
                if (intSeen == 0) {
                    // Digits beyond the placeholders all go where the first placeholder stands.
                    for (int index = 0; index < total - shape.intCount; ++index) emitInt(index);
                }
                // Placeholders with no digit left for them write nothing. For 12345 under "00",
                // the first one writes 123 ahead of its own 4 and the second writes 5.
                if (total > fromRight) emitInt(total - 1 - fromRight);
                ++intSeen;
            } else {
                if (fracSeen < static_cast<int>(fracDigits.size())) out += fracDigits[static_cast<size_t>(fracSeen)];
                ++fracSeen;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // Without integer placeholders, the digits before the point are written here: 12.5
                // under ".00" gives "12.50".
                if (shape.intCount == 0) {
                    for (int index = 0; index < total; ++index) emitInt(index);
                }
                // The point disappears with the fraction: 3 under "0.##" is "3".
                if (!fracDigits.empty()) out += '.';
            }
        } else if (c == ',') {
            // grouping or scaling, already applied
        } else {
            out += c;
        }
    }
    return true;
}

// --- standard specifiers

struct Standard {
    char letter = 0;
    int precision = -1;  // -1 when not written
};

// "F2" style: one letter and optional digits. False for a custom pattern.
bool ParseStandard(std::string_view specifier, Standard& standard, bool& valid) {
    // Two separate answers: the result tells whether the text has the letter-and-digits form, and
    // valid tells whether its precision is acceptable. "F100" has the form but is invalid, so it
    // is refused and not read as a pattern.
    valid = true;
    if (specifier.empty()) return false;
    char c = specifier[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (size_t i = 1; i < specifier.size(); ++i) {
        if (specifier[i] < '0' || specifier[i] > '9') return false;
    }
    standard.letter = c;
    if (specifier.size() > 1) {
        // At most two precision digits are accepted, which also keeps the sum below small.
        if (specifier.size() > 3) {
            valid = false;
            return true;
        }
        standard.precision = 0;
        for (size_t i = 1; i < specifier.size(); ++i) standard.precision = standard.precision * 10 + (specifier[i] - '0');
        if (standard.precision > kMaxPrecision) valid = false;
    }
    return true;
}

int Or(int precision, int fallback) { return precision < 0 ? fallback : precision; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// F, N, P, E and G with a precision: shared by integers and floats. false for other letters.
bool AppendCommonStandard(std::string& out, Decimal d, Standard s, int digitLimit) {
    switch (Upper(s.letter)) {
        case 'F': {
            int decimals = Or(s.precision, 2);
            d.Round(d.scale + decimals);
            AppendFixed(out, d, decimals, false);
            return true;
        }
        case 'N': {
            int decimals = Or(s.precision, 2);
            d.Round(d.scale + decimals);
            AppendFixed(out, d, decimals, true);
            return true;
        }
        case 'P': {
            int decimals = Or(s.precision, 2);
            // Multiplies by 100 by moving the point; zero is left alone because its scale has to
            // stay 0.
            if (!d.IsZero()) d.scale += 2;
            d.Round(d.scale + decimals);
            AppendFixed(out, d, decimals, true);
            out += '%';
            return true;
        }
        case 'E':
            AppendScientific(out, d, Or(s.precision, 6), s.letter);
            return true;
        case 'G': {
            // The digit count is also the limit for plain notation: 12345 under "G3" is cut to 123
            // and, having five integer digits, becomes "1.23E+04".
            int digits = s.precision > 0 ? std::min(s.precision, digitLimit) : digitLimit;
            d.Round(digits);
            AppendGeneral(out, d, digits, s.letter == 'g' ? 'e' : 'E');
            return true;
        }
        default:
            return false;
    }
}

void AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) out += "NaN";
    else out += value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendShortest(std::string& out, float value) {
    if (!std::isfinite(value)) return AppendNonFinite(out, value);
    Decimal d = FromShortest(value);
    // Plain notation goes up to 7 integer digits, or further when the number itself needs more:
    // 10000000 becomes "1E+07", while 16777216, with eight significant digits, is written out.
    AppendGeneral(out, d, std::max(d.count, kFloatDigits), 'E');
}

void AppendShortest(std::string& out, double value) {
    if (!std::isfinite(value)) return AppendNonFinite(out, value);
    Decimal d = FromShortest(value);
    AppendGeneral(out, d, std::max(d.count, kDoubleDigits), 'E');
}

bool AppendFormatted(std::string& out, std::int64_t value, bool is32Bit, std::string_view specifier) {
    if (specifier.empty()) {
        AppendInteger(out, value);
        return true;
    }
    Standard s;
    bool valid = true;
    // Whatever lacks the letter-and-digits form is taken as a custom pattern.
    if (!ParseStandard(specifier, s, valid)) return AppendCustom(out, FromInteger(value), specifier);
    if (!valid) return false;
    switch (Upper(s.letter)) {
        case 'D': {
            // The sign stands outside the padding: -5 under "D3" is "-005".
            if (value < 0) out += '-';
            std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude);
            for (int n = static_cast<int>(result.ptr - buffer); n < s.precision; ++n) out += '0';
            out.append(buffer, result.ptr);
            return true;
        }
        case 'X': {
            // Cutting to 32 bits first keeps the sign extension out: -1 gives 8 hexadecimal digits
            // as a 32-bit value and 16 otherwise.
            std::uint64_t bits = is32Bit ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), bits, 16);
            for (int n = static_cast<int>(result.ptr - buffer); n < s.precision; ++n) out += '0';
            // to_chars writes lower-case letters, so only "X" needs the conversion.
            for (char* p = buffer; p != result.ptr; ++p) out += s.letter == 'X' ? Upper(*p) : *p;
            return true;
        }
        case 'R':
            AppendInteger(out, value);
            return true;
        case 'G':
            // Without a precision all digits are written exactly, never in scientific form.
            if (s.precision <= 0) {
                AppendInteger(out, value);
                return true;
            }
            break;
        default:
            break;
    }
    return AppendCommonStandard(out, FromInteger(value), s, 20);
}

bool AppendFormatted(std::string& out, double value, bool isFloat, std::string_view specifier) {
    const int digits = isFloat ? kFloatDigits : kDoubleDigits;
    Standard s;
    bool valid = true;
    bool standard = ParseStandard(specifier, s, valid);
    if (standard && !valid) return false;
    char letter = Upper(s.letter);
    // An empty specifier, "R", and "G" without a positive precision all ask for the shortest text
    // that reads back as the same value.
    bool shortest = specifier.empty() || (standard && (letter == 'R' || (letter == 'G' && s.precision <= 0)));
    if (standard && !shortest && letter != 'F' && letter != 'N' && letter != 'P' && letter != 'E' && letter != 'G') {
        return false;  // D, X and unknown letters do not apply to floats
    }
    // Comes after the check of the letter, so "D" is refused even for NaN, while a custom pattern
    // is ignored and the name is written.
    if (!std::isfinite(value)) {
        AppendNonFinite(out, value);
        return true;
    }
    if (shortest) {
        // Going back to float is exact for a value that was widened from one, and needed: as a
        // double, 0.1f would show as 0.10000000149011612.
        if (isFloat) AppendShortest(out, static_cast<float>(value));
        else AppendShortest(out, value);
        return true;
    }
    if (!standard) return AppendCustom(out, FromDouble(value, digits), specifier);
    if (letter == 'G') {
        // G with a precision may ask for more digits than the usual cut (round-trip texts).
        int limit = isFloat ? 9 : 17;
        // The precision is at least 1 here, because smaller ones took the shortest path above.
        return AppendCommonStandard(out, FromDouble(value, std::min(s.precision, limit)), s, limit);
    }
    return AppendCommonStandard(out, FromDouble(value, digits), s, digits);
}

}  // namespace Engine
