/*
 * Expands composite format strings in one left-to-right scan that copies literal stretches in bulk
 * and handles each braced item in turn. An item is parsed into index, width and specifier, the
 * index picks the argument, and the argument's kind picks the number, enum or component formatter.
 * All of them append to the same output string, so one that refuses must leave it as it was,
 * because the raw item text then goes in its place. Refusals are gathered during the scan and
 * reported as a single warning once the text is complete.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/StringUtil.h"

namespace Engine {

namespace {

// Both limits are tested after each digit, so the int accumulators in ParseItem cannot overflow:
// the largest index carried on is 999,999, and ten times that plus 9 still fits.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 10'000;

// Every component gets the same specifier: (1.5, 2) under "F2" becomes "(1.50, 2.00)", and a
// colour puts "RGBA" before the bracket.
bool AppendVectorFormatted(std::string& out, const float* components, int count, std::string_view specifier,
                           std::string_view prefix) {
    size_t before = out.size();
    out += prefix;
    out += '(';
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        if (!AppendFormatted(out, static_cast<double>(components[i]), true, specifier)) {
            // A refusal may come after the prefix, the bracket and earlier components were
            // written, so the string is cut back to its starting length.
            out.resize(before);
            return false;
        }
    }
    out += ')';
    return true;
}

// The specifier must not be empty, since its first character is read at once; AppendValue deals
// with the empty one before calling.
bool AppendEnumFormatted(std::string& out, const Value& value, std::string_view specifier) {
    const Value::EnumData& e = *value.AsEnum();
    char letter = specifier[0];
    if (specifier.size() == 1 && (letter == 'G' || letter == 'g' || letter == 'F' || letter == 'f')) {
        value.AppendTo(out);
        return true;
    }
    // Chooses the hexadecimal width as well as the bit pattern: -1 under "X" gives eight F digits,
    // while a value outside the 32-bit range gets sixteen digits.
    bool fits32 = e.value >= INT32_MIN && e.value <= INT32_MAX;
    // The whole specifier is passed on, so "D3" pads an enum value of 7 to "007". X is accepted
    // only without digits, and "X4" is refused.
    if (letter == 'D' || letter == 'd') return AppendFormatted(out, e.value, fits32, specifier);
    if (specifier.size() == 1 && (letter == 'X' || letter == 'x')) {
        return AppendFormatted(out, e.value, fits32, letter == 'X' ? (fits32 ? "X8" : "X16") : (fits32 ? "x8" : "x16"));
    }
    return false;
}

// What went wrong with the first bad item of a call, for its one warning.
struct Problems {
    int count = 0;
    std::string first;

    // Counts every problem but keeps only the first text, which is the one the warning quotes.
    void Add(std::string text) {
        if (count++ == 0) first = std::move(text);
    }
};

// Parses the item text between the braces: index[ ][,[ ]alignment[ ]][:specifier].
bool ParseItem(std::string_view item, int& index, int& width, std::string_view& specifier) {
    // "0,-5:F1" yields index 0, width -5 and specifier "F1". The outputs may be partly set when
    // this returns false, so callers must not use them then.
    size_t p = 0;
    auto isDigit = [&](size_t at) { return at < item.size() && item[at] >= '0' && item[at] <= '9'; };
    auto skipBlanks = [&] {
        while (p < item.size() && item[p] == ' ') ++p;
    };
    // The index must follow the brace directly: "{ 0}" and "{}" are malformed.
    if (!isDigit(p)) return false;
    index = 0;
    while (isDigit(p)) {
        index = index * 10 + (item[p++] - '0');
        if (index >= kMaxIndex) return false;
    }
    skipBlanks();
    width = 0;
    if (p < item.size() && item[p] == ',') {
        ++p;
        skipBlanks();
        bool left = p < item.size() && item[p] == '-';
        if (left) ++p;
        if (!isDigit(p)) return false;
        while (isDigit(p)) {
            width = width * 10 + (item[p++] - '0');
            if (width > kMaxWidth) return false;
        }
        // The sign of the width carries the alignment: negative is left, positive is right, and 0
        // means no padding.
        if (left) width = -width;
        skipBlanks();
    }
    specifier = {};
    if (p < item.size()) {
        // Anything other than a colon after the index or width makes the item malformed. "{0:}" is
        // accepted and equals "{0}".
        if (item[p] != ':') return false;
        specifier = item.substr(p + 1);
    }
    return true;
}

// itemStart is a byte offset, but the length is counted in code points so that accented text lines
// up. "42" gets three blanks in front for width 5 and three behind for -5; longer text is never
// cut.
void Pad(std::string& out, size_t itemStart, int width) {
    size_t length = Utf8Length(std::string_view(out).substr(itemStart));
    size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
    if (length >= wanted) return;
    if (width > 0) out.insert(itemStart, wanted - length, ' ');
    else out.append(wanted - length, ' ');
}

}  // namespace

bool AppendValue(std::string& out, const Value& value, std::string_view specifier) {
    if (specifier.empty()) {
        value.AppendTo(out);
        return true;
    }
    switch (value.Kind()) {
        // The flag tells the number formatter the original size, which matters for "X": a negative
        // 32-bit value shows 8 hexadecimal digits, not 16.
        case ValueKind::kInt32: return AppendFormatted(out, std::int64_t{*value.Raw<std::int32_t>()}, true, specifier);
        case ValueKind::kInt64: return AppendFormatted(out, *value.Raw<std::int64_t>(), false, specifier);
        // Widening to double is exact, and the flag limits the result to the digits a float really
        // holds.
        case ValueKind::kFloat: return AppendFormatted(out, static_cast<double>(*value.Raw<float>()), true, specifier);
        case ValueKind::kDouble: return AppendFormatted(out, *value.Raw<double>(), false, specifier);
        case ValueKind::kEnum: return AppendEnumFormatted(out, value, specifier);
        case ValueKind::kVector2: {
            const Vector2& v = *value.Raw<Vector2>();
            const float c[] = {v.x, v.y};
            return AppendVectorFormatted(out, c, 2, specifier, "");
        }
        case ValueKind::kVector3: {
            const Vector3& v = *value.Raw<Vector3>();
            const float c[] = {v.x, v.y, v.z};
            return AppendVectorFormatted(out, c, 3, specifier, "");
        }
        case ValueKind::kColor: {
            const Color& v = *value.Raw<Color>();
            const float c[] = {v.r, v.g, v.b, v.a};
            return AppendVectorFormatted(out, c, 4, specifier, "RGBA");
        }
        default:
            // Texts, flags, null and objects have no numeric form: the specifier is ignored.
            value.AppendTo(out);
            return true;
    }
}

void AppendFormatValues(std::string& out, std::string_view format, std::span<const Value> args) {
    Problems problems;
    const size_t n = format.size();
    // Everything before literalStart is already in the output or belongs to a handled item; text
    // from there to i waits to be copied in one piece.
    size_t literalStart = 0;
    size_t i = 0;
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                // Copies up to and including the first brace and skips the second: "a}}b" appends
                // "a}" and goes on at "b".
                out.append(format.substr(literalStart, i + 1 - literalStart));
                i += 2;
                literalStart = i;
            } else {
                problems.Add("unmatched \"}\"");
                ++i;  // stays in the text as written
            }
            continue;
        }
        if (c != '{') {
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.append(format.substr(literalStart, i + 1 - literalStart));
            i += 2;
            literalStart = i;
            continue;
        }
        out.append(format.substr(literalStart, i - literalStart));
        // The item runs to the first '}', or up to a '{' that starts the next item.
        size_t end = i + 1;
        while (end < n && format[end] != '}' && format[end] != '{') ++end;
        bool closed = end < n && format[end] == '}';
        // Keeps the braces, so a bad item can be put back exactly as written.
        std::string_view itemText = format.substr(i, (closed ? end + 1 : end) - i);
        // An unclosed item stops before the next '{', which is then scanned as an item of its own:
        // in "{0 {1}" the "{0 " stays as text and "{1}" is still filled in.
        i = closed ? end + 1 : end;
        literalStart = i;

        int index = 0;
        int width = 0;
        std::string_view specifier;
        // The closed test must come first, because the substring drops the last character on the
        // assumption that it is the '}'.
        if (!closed || !ParseItem(itemText.substr(1, itemText.size() - 2), index, width, specifier)) {
            problems.Add("malformed item \"" + std::string(itemText) + "\"");
            out.append(itemText);
            continue;
        }
        if (static_cast<size_t>(index) >= args.size()) {
            problems.Add("item \"" + std::string(itemText) + "\" has no argument (" + std::to_string(args.size()) +
                         " given)");
            out.append(itemText);
            continue;
        }
        const Value& arg = args[static_cast<size_t>(index)];
        // Taken before the value is written, so that padding measures this item alone and not the
        // text before it.
        size_t itemStart = out.size();
        if (!AppendValue(out, arg, specifier)) {
            problems.Add("item \"" + std::string(itemText) + "\" does not apply to " + std::string(arg.TypeName()) +
                         " " + arg.ToString());
            out.append(itemText);
            continue;
        }
        if (width != 0) Pad(out, itemStart, width);
    }
    // Copies the tail after the last item or escape; with neither, this is the entire format.
    out.append(format.substr(literalStart));

    if (problems.count > 0) {
        std::string warning = "Format: " + problems.first + " in \"" + std::string(format) + "\"";
        if (problems.count > 1) warning += " (" + std::to_string(problems.count - 1) + " more bad items)";
        // Straight to the sink: formatting this line through the front end would format again.
        if (Log::IsEnabled(LogKind::kWarning)) LogSink::Write(LogKind::kWarning, warning);
    }
}

std::string FormatValues(std::string_view format, std::span<const Value> args) {
    std::string out;
    // A guess of 16 bytes per argument that only saves reallocations; the string still grows when
    // needed.
    out.reserve(format.size() + 16 * args.size());
    AppendFormatValues(out, format, args);
    return out;
}

}  // namespace Engine
