#include "framework/data/JsonReader.h"

#include "engine/base/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace Halvern {
namespace {

// A text that is not JSON, with the place where the reading stopped.
struct SyntaxError {
    const char* at;
    std::string reason;
};

// What each byte means inside a string.
enum CharClass : std::uint8_t { kPlain, kQuote, kEscape, kControl, kLead2, kLead3, kLead4, kBadByte };

constexpr std::array<std::uint8_t, 256> kStringClass = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = kControl;
    table['"'] = kQuote;
    table['\\'] = kEscape;
    for (int c = 0x80; c < 0x100; ++c) table[static_cast<std::size_t>(c)] = kBadByte;  // stray continuations, C0, C1, F5..FF
    for (int c = 0xC2; c <= 0xDF; ++c) table[static_cast<std::size_t>(c)] = kLead2;
    for (int c = 0xE0; c <= 0xEF; ++c) table[static_cast<std::size_t>(c)] = kLead3;
    for (int c = 0xF0; c <= 0xF4; ++c) table[static_cast<std::size_t>(c)] = kLead4;
    return table;
}();

constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A string as it stands in the text, between its quotes.
struct RawString {
    std::string_view text;
    bool hasEscape = false;  // the text differs from the value it stands for
};

// Reads one JSON text (RFC 8259; a leading UTF-8 byte-order mark is skipped) by recursive
// descent straight into the targets: no tree, no token buffers, member names looked up as
// views of the text. Rejects what nlohmann-json rejects, so a file the older reader took is
// taken and a broken one is still refused; beyond that it refuses nesting deeper than
// JsonReader::kMaxDepth, so a hostile file cannot exhaust the stack.
class PullParser {
public:
    explicit PullParser(std::string_view text) : m_Begin(text.data()), m_Pos(text.data()), m_End(text.data() + text.size()) {
        m_Frames.reserve(16);  // deeper than any record nests
    }

    bool Read(JsonTarget root, std::string& error) {
        try {
            SkipByteOrderMark();
            ParseValue(root);
            SkipBlanks();
            // A NUL byte ends the text, as it always has for saves: a file padded with zeros
            // after its JSON still reads.
            if (m_Pos != m_End && *m_Pos != '\0') Fail("unexpected " + Describe(m_Pos) + "; expected end of input");
            error.clear();
            return true;
        } catch (const SyntaxError& e) {
            error = SyntaxMessage(e);
        } catch (const JsonMappingException& e) {
            const std::string place = Path();
            error = place.empty() ? e.Message() : place + ": " + e.Message();
        } catch (const std::exception& e) {
            error = e.what();
        }
        return false;
    }

private:
    // One open object or array: the path of a failure is read off these.
    struct Frame {
        std::string_view key;    // the current member as written (objects)
        std::size_t count = 0;   // elements met so far (arrays)
        std::size_t cursor = 0;  // the member lookup's memory (records)
        bool isArray = false;
        bool isMap = false;
        bool hasKey = false;
    };

    // --- values
    void ParseValue(JsonTarget t) {
        SkipBlanks();
        if (m_Pos == m_End) Fail("unexpected end of input; expected '[', '{', or a literal");
        switch (*m_Pos) {
            case '{': ParseObject(t); return;
            case '[': ParseArray(t); return;
            case '"': ParseString(t); return;
            case 't':
                ParseLiteral("true");
                SetBool(t, true);
                return;
            case 'f':
                ParseLiteral("false");
                SetBool(t, false);
                return;
            case 'n': ParseLiteral("null"); return;  // null keeps the target's default
            case '-':
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
                ParseNumber(t);
                return;
            default: Fail("unexpected " + Describe(m_Pos) + "; expected '[', '{', or a literal");
        }
    }

    void ParseObject(JsonTarget t) {
        if (t.ops) {
            if (!t.ops->beginObject) Mismatch(t, "an object");
            t.ops->beginObject(t.object);
        }
        const std::size_t frame = PushFrame(Frame{{}, 0, 0, false, t.ops && t.ops->isMap, false});
        if (!OpenContainer('}')) {
            do {
                SkipBlanks();
                if (m_Pos == m_End || *m_Pos != '"') Fail(Unexpected() + "; expected string literal");
                const RawString raw = ScanString();
                Frame& top = m_Frames[frame];
                top.hasKey = false;  // a key that fails its lookup is not part of the path
                JsonTarget member;
                if (t.ops) {
                    const std::string_view key = raw.hasEscape ? Unescape(raw.text, m_Key) : raw.text;
                    member = t.ops->member(t.object, key, top.cursor);
                }
                top.key = raw.text;
                top.hasKey = true;
                SkipBlanks();
                if (m_Pos == m_End || *m_Pos != ':') Fail(Unexpected() + "; expected ':'");
                ++m_Pos;
                ParseValue(member);
            } while (!NextOrClose('}'));
        }
        m_Frames.pop_back();
    }

    void ParseArray(JsonTarget t) {
        if (t.ops) {
            if (!t.ops->beginArray) Mismatch(t, "an array");
            t.ops->beginArray(t.object);
        }
        const std::size_t frame = PushFrame(Frame{{}, 0, 0, true, false, false});
        if (!OpenContainer(']')) {
            do {
                ++m_Frames[frame].count;
                ParseValue(t.ops ? t.ops->element(t.object) : JsonTarget{});
            } while (!NextOrClose(']'));
        }
        m_Frames.pop_back();
    }

    // Moves past the opening bracket; true when the container closes at once.
    bool OpenContainer(char close) {
        ++m_Pos;
        SkipBlanks();
        if (m_Pos == m_End || *m_Pos != close) return false;
        ++m_Pos;
        return true;
    }

    // After a member or element: true when the container closes, false when another follows.
    bool NextOrClose(char close) {
        SkipBlanks();
        if (m_Pos != m_End && *m_Pos == ',') {
            ++m_Pos;
            return false;
        }
        if (m_Pos != m_End && *m_Pos == close) {
            ++m_Pos;
            return true;
        }
        Fail(Unexpected() + "; expected ',' or '" + close + "'");
    }

    void ParseString(JsonTarget t) {
        const RawString raw = ScanString();
        if (!t.ops) return;
        if (!t.ops->onString) Mismatch(t, "a text");
        if (raw.hasEscape) {
            Unescape(raw.text, m_Text);
        } else {
            m_Text.assign(raw.text);
        }
        t.ops->onString(t.object, m_Text);
    }

    void ParseLiteral(std::string_view word) {
        if (static_cast<std::size_t>(m_End - m_Pos) < word.size() || std::memcmp(m_Pos, word.data(), word.size()) != 0) {
            Fail("invalid literal");
        }
        m_Pos += word.size();
    }

    static void SetBool(JsonTarget t, bool value) {
        if (!t.ops) return;
        if (!t.ops->onBool) Mismatch(t, "a bool");
        t.ops->onBool(t.object, value);
    }

    // Whole numbers that fit go out as integers (negative: int64, else uint64), everything
    // else as a double, together with the number as written.
    void ParseNumber(JsonTarget t) {
        const char* start = m_Pos;
        const bool isNegative = *m_Pos == '-';
        if (isNegative) ++m_Pos;
        std::uint64_t magnitude = 0;
        bool fits = true;
        if (m_Pos != m_End && *m_Pos == '0') {
            ++m_Pos;
        } else if (m_Pos != m_End && IsDigit(*m_Pos)) {
            // Up to 19 digits always fit in 64 bits; only longer numbers are checked digit by digit.
            const char* p = m_Pos;
            const char* fast = m_End - p > 19 ? p + 19 : m_End;
            for (; p != fast && IsDigit(*p); ++p) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
            for (; p != m_End && IsDigit(*p); ++p) {
                const auto digit = static_cast<std::uint64_t>(*p - '0');
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
                magnitude = magnitude * 10 + digit;
            }
            m_Pos = p;
        } else {
            Fail("invalid number; expected digit after '-'");
        }
        bool isWhole = true;
        if (m_Pos != m_End && *m_Pos == '.') {
            isWhole = false;
            ++m_Pos;
            if (m_Pos == m_End || !IsDigit(*m_Pos)) Fail("invalid number; expected digit after '.'");
            while (m_Pos != m_End && IsDigit(*m_Pos)) ++m_Pos;
        }
        if (m_Pos != m_End && (*m_Pos == 'e' || *m_Pos == 'E')) {
            isWhole = false;
            ++m_Pos;
            if (m_Pos != m_End && (*m_Pos == '+' || *m_Pos == '-')) ++m_Pos;
            if (m_Pos == m_End || !IsDigit(*m_Pos)) Fail("invalid number; expected digit after exponent");
            while (m_Pos != m_End && IsDigit(*m_Pos)) ++m_Pos;
        }
        const std::string_view text(start, static_cast<std::size_t>(m_Pos - start));
        constexpr std::uint64_t kLowestMagnitude = std::uint64_t{1} << 63;
        if (isWhole && fits && (!isNegative || magnitude <= kLowestMagnitude)) {
            if (!t.ops) return;
            if (isNegative) {
                if (!t.ops->onInteger) Mismatch(t, "a number");
                t.ops->onInteger(t.object, static_cast<std::int64_t>(0 - magnitude));
            } else {
                if (!t.ops->onUnsigned) Mismatch(t, "a number");
                t.ops->onUnsigned(t.object, magnitude);
            }
            return;
        }
        const double value = ToDouble(text, start);
        if (!t.ops) return;
        if (!t.ops->onFloat) Mismatch(t, "a number");
        t.ops->onFloat(t.object, value, text);
    }

    // A number past the double range is refused; one too small for it reads as zero.
    static double ToDouble(std::string_view text, const char* at) {
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) return value;
        if (ec == std::errc::result_out_of_range && Engine::DecimalMagnitude(text) < 0) return text.front() == '-' ? -0.0 : 0.0;
        throw SyntaxError{at, "number overflow parsing '" + std::string(text) + "'"};
    }

    // --- strings
    // Checks the string at the quote under the cursor (escapes, surrogate pairs, UTF-8) and
    // moves past it.
    RawString ScanString() {
        const char* quote = m_Pos++;
        RawString raw;
        for (;;) {
            const char* p = m_Pos;
            while (p != m_End && kStringClass[static_cast<unsigned char>(*p)] == kPlain) ++p;
            m_Pos = p;
            if (m_Pos == m_End) Fail("invalid string: missing closing quote; last read: '" + LastRead(quote) + "'");
            const auto c = static_cast<unsigned char>(*m_Pos);
            switch (kStringClass[c]) {
                case kQuote:
                    raw.text = std::string_view(quote + 1, static_cast<std::size_t>(m_Pos - quote - 1));
                    ++m_Pos;
                    return raw;
                case kEscape:
                    raw.hasEscape = true;
                    ScanEscape(quote);
                    break;
                case kControl:
                    Fail("invalid string: control character must be escaped; last read: '" + LastRead(quote) + "'");
                case kLead2: ScanContinuations(quote, 1, 0x80, 0xBF); break;
                case kLead3:
                    // No overlong forms, no UTF-16 surrogates.
                    ScanContinuations(quote, 2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
                    break;
                case kLead4:
                    // No overlong forms, nothing past U+10FFFF.
                    ScanContinuations(quote, 3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
                    break;
                default: Fail("invalid string: ill-formed UTF-8 byte; last read: '" + LastRead(quote) + "'");
            }
        }
    }

    // A lead byte and `count` continuation bytes; the first one lies in [low, high].
    void ScanContinuations(const char* quote, int count, unsigned low, unsigned high) {
        ++m_Pos;
        for (int i = 0; i < count; ++i, ++m_Pos) {
            if (m_Pos == m_End) Fail("invalid string: ill-formed UTF-8 byte; last read: '" + LastRead(quote) + "'");
            const auto b = static_cast<unsigned char>(*m_Pos);
            const unsigned lo = i == 0 ? low : 0x80;
            const unsigned hi = i == 0 ? high : 0xBF;
            if (b < lo || b > hi) Fail("invalid string: ill-formed UTF-8 byte; last read: '" + LastRead(quote) + "'");
        }
    }

    // The escape under the cursor; a high surrogate must be followed by an escaped low one.
    void ScanEscape(const char* quote) {
        ++m_Pos;  // '\'
        if (m_Pos == m_End) Fail("invalid string: missing closing quote; last read: '" + LastRead(quote) + "'");
        switch (*m_Pos) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': ++m_Pos; return;
            case 'u': break;
            default: Fail("invalid string: forbidden character after backslash; last read: '" + LastRead(quote) + "'");
        }
        const int unit = ScanHex4(quote);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            Fail("invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF; last read: '" + LastRead(quote) + "'");
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (m_End - m_Pos < 2 || m_Pos[0] != '\\' || m_Pos[1] != 'u') {
                Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '" +
                     LastRead(quote) + "'");
            }
            m_Pos += 1;  // '\', then 'u' is skipped by ScanHex4
            const int low = ScanHex4(quote);
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '" +
                     LastRead(quote) + "'");
            }
        }
    }

    // The 'u' under the cursor and four hex digits after it.
    int ScanHex4(const char* quote) {
        ++m_Pos;  // 'u'
        int unit = 0;
        for (int i = 0; i < 4; ++i, ++m_Pos) {
            const int digit = m_Pos == m_End ? -1 : HexValue(*m_Pos);
            if (digit < 0) {
                Fail("invalid string: '\\u' must be followed by 4 hex digits; last read: '" + LastRead(quote) + "'");
            }
            unit = unit * 16 + digit;
        }
        return unit;
    }

    // The value of a string that ScanString has checked, into `out`; returns it as a view.
    static std::string_view Unescape(std::string_view raw, std::string& out) {
        out.clear();
        std::size_t pos = 0;
        while (pos < raw.size()) {
            const std::size_t slash = raw.find('\\', pos);
            if (slash == std::string_view::npos) {
                out.append(raw.data() + pos, raw.size() - pos);
                break;
            }
            out.append(raw.data() + pos, slash - pos);
            const char kind = raw[slash + 1];
            pos = slash + 2;
            switch (kind) {
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t codePoint = Hex4(raw, pos);
                    pos += 4;
                    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                        const char32_t low = Hex4(raw, pos + 2);
                        pos += 6;
                        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                    }
                    Engine::AppendUtf8(out, codePoint);
                    break;
                }
                default: out += kind; break;  // '"', '\\', '/'
            }
        }
        return out;
    }

    static char32_t Hex4(std::string_view raw, std::size_t pos) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < 4; ++i) unit = unit * 16 + static_cast<char32_t>(HexValue(raw[pos + i]));
        return unit;
    }

    // --- blanks, frames and failures
    void SkipBlanks() {
        const char* p = m_Pos;
        while (p != m_End && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
        m_Pos = p;
    }

    void SkipByteOrderMark() {
        if (m_Pos == m_End || static_cast<unsigned char>(*m_Pos) != 0xEF) return;
        if (m_End - m_Pos < 3 || static_cast<unsigned char>(m_Pos[1]) != 0xBB || static_cast<unsigned char>(m_Pos[2]) != 0xBF) {
            Fail("invalid BOM; must be 0xEF 0xBB 0xBF if given");
        }
        m_Pos += 3;
    }

    std::size_t PushFrame(const Frame& frame) {
        if (m_Frames.size() >= JsonReader::kMaxDepth) {
            Fail("nesting deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels");
        }
        m_Frames.push_back(frame);
        return m_Frames.size() - 1;
    }

    [[noreturn]] void Fail(std::string reason) const { throw SyntaxError{m_Pos, std::move(reason)}; }

    [[noreturn]] static void Mismatch(const JsonTarget& t, const char* found) {
        throw JsonMappingException(std::string("expected ") + t.ops->expected + ", found " + found);
    }

    [[nodiscard]] std::string Unexpected() const {
        return m_Pos == m_End ? std::string("unexpected end of input") : "unexpected " + Describe(m_Pos);
    }

    [[nodiscard]] std::string Describe(const char* at) const {
        const auto c = static_cast<unsigned char>(*at);
        if (c >= 0x20 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
        static constexpr char kHex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + kHex[c >> 4] + kHex[c & 0xF];
    }

    // The string read so far, cut short for the log.
    [[nodiscard]] std::string LastRead(const char* from) const {
        constexpr std::ptrdiff_t kMaxShown = 40;
        const char* to = m_Pos == m_End ? m_End : m_Pos + 1;
        if (to - from > kMaxShown) from = to - kMaxShown;
        return std::string(from, to);
    }

    // In the form the save logs have always shown, so a broken file reads the same there.
    [[nodiscard]] std::string SyntaxMessage(const SyntaxError& e) const {
        std::size_t line = 1;
        const char* lineStart = m_Begin;
        for (const char* p = m_Begin; p < e.at; ++p) {
            if (*p == '\n') {
                ++line;
                lineStart = p + 1;
            }
        }
        const auto column = static_cast<std::size_t>(e.at - lineStart) + 1;
        return "[json.exception.parse_error.101] parse error at line " + std::to_string(line) + ", column " +
               std::to_string(column) + ": syntax error while parsing value - " + e.reason;
    }

    [[nodiscard]] std::string Path() const {
        std::string path;
        std::string key;
        for (const Frame& frame : m_Frames) {
            // Built by appending (GCC 12's -Wrestrict misreads "[" + text in release builds).
            if (frame.isArray) {
                if (frame.count > 0) {
                    path += '[';
                    path += std::to_string(frame.count - 1);
                    path += ']';
                }
            } else if (frame.hasKey) {
                Unescape(frame.key, key);
                if (frame.isMap) {
                    path += '[';
                    path += key;
                    path += ']';
                } else {
                    if (!path.empty()) path += '.';
                    path += key;
                }
            }
        }
        return path;
    }

    const char* m_Begin;
    const char* m_Pos;  // the next byte to read
    const char* m_End;
    std::vector<Frame> m_Frames;
    std::string m_Key;   // a member name that holds escapes, unescaped
    std::string m_Text;  // the value of the last string, handed to its target
};

}  // namespace

bool JsonReader::Read(std::string_view text, JsonTarget root, std::string& error) {
    PullParser parser(text);
    return parser.Read(root, error);
}

}  // namespace Halvern
