/*
 * Splits marked-up text into runs of one style each, understanding color, size, b and i tags.
 * Parse looks for '<' and '>' pairs, has ParseTag judge what is between them, and keeps a stack of
 * open tags with the style that held before each. RunBuilder collects the text between applied
 * tags. Anything that is not a valid, properly nested tag stays in the output as plain text.
 * StripTags joins the runs of Parse, so it drops exactly the tags that Parse applies.
 */
#include "engine/ui/RichText.h"

#include "engine/base/StringUtil.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names must be lower case here, because TryParseColor lowers its input before comparing.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};

enum class TagKind { kColor, kSize, kBold, kItalic };

struct Tag {
    TagKind kind;
    bool isClosing = false;
    Color color;
    int size = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from being taken as both the opening and the closing
    // one; unmatched quotes stay in the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The tag between '<' and '>', or nothing when it is not one of ours.
std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.isClosing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body;
    std::string_view value;
    const size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
    }
    // Tag names ignore case, but blanks are not trimmed, so "<B>" is a tag and "<b >" is plain
    // text.
    const std::string lower = ToLower(name);
    const bool hasValue = eq != std::string_view::npos;
    if (lower == "b" || lower == "i") {
        if (hasValue) return std::nullopt;
        tag.kind = lower == "b" ? TagKind::kBold : TagKind::kItalic;
        return tag;
    }
    if (lower == "color") {
        tag.kind = TagKind::kColor;
        // A closing tag must not carry a value: "</color>" is accepted, "</color=red>" is not.
        if (tag.isClosing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        if (!hasValue || !RichText::TryParseColor(value, tag.color)) return std::nullopt;
        return tag;
    }
    if (lower == "size") {
        tag.kind = TagKind::kSize;
        if (tag.isClosing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        if (!hasValue) return std::nullopt;
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value has to be one positive number. "12px" stops before the end, "0" and "-5"
        // fail the range test, and a number too large for int sets ec.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
        tag.size = size;
        return tag;
    }
    return std::nullopt;
}

// The style in force at one point of the text. Without a size tag the size is 0, and color means
// something only while hasColor is set.
struct Style {
    Color color;
    bool hasColor = false;
    int size = 0;
    bool isBold = false;
    bool isItalic = false;
};

// Gathers text into runs and joins neighbours of equal style, so "a<b></b>c" yields the single run
// "ac": the empty bold text is dropped and "c" matches the style of "a".
class RunBuilder {
public:
    void Append(std::string_view text, const Style& style) {
        if (text.empty()) return;
        if (!m_Runs.empty()) {
            TextRun& last = m_Runs.back();
            if (last.hasColor == style.hasColor && (!style.hasColor || last.color == style.color) &&
                last.size == style.size && last.isBold == style.isBold && last.isItalic == style.isItalic) {
                last.text.append(text);
                return;
            }
        }
        m_Runs.push_back(TextRun{std::string(text), style.color, style.hasColor, style.size, style.isBold, style.isItalic});
    }
    // Moves the list out, so it is meant as the last call on a builder.
    std::vector<TextRun> Take() { return std::move(m_Runs); }

private:
    std::vector<TextRun> m_Runs;
};

}  // namespace

bool RichText::TryParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 255 and is replaced only by eight digits. "#FF8000" fills the first
        // three with 255, 128 and 0, since "80" is 8 * 16 + 0.
        std::array<int, 4> bytes{0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            // Returning here leaves out unchanged, as it is written only after every digit has
            // been read.
            if (hi < 0 || lo < 0) return false;
            bytes[i] = hi * 16 + lo;
        }
        out = Color(bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f);
        return true;
    }
    const std::string lower = ToLower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            // Red is the top byte of the three: 0xFFA500 splits into 255, 165 and 0. Named colors
            // are fully opaque.
            out = Color(((named.rgb >> 16) & 0xFF) / 255.f, ((named.rgb >> 8) & 0xFF) / 255.f, (named.rgb & 0xFF) / 255.f, 1.f);
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    struct Open {
        TagKind kind;
        Style before;  // the style to go back to when it closes
    };
    RunBuilder builder;
    std::vector<Open> open;
    Style style;
    size_t literalStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const size_t close = text.find('>', pos + 1);
        // With no '>' ahead no further tag can be complete, so the rest is emitted as plain text
        // after the loop.
        if (close == std::string_view::npos) break;
        const size_t nextOpen = text.find('<', pos + 1);
        // When there is no further '<', nextOpen is npos, the largest value, and the test fails as
        // needed.
        if (nextOpen < close) {  // "<<b>": the first '<' is plain text
            pos = nextOpen;
            continue;
        }
        std::optional<Tag> tag = ParseTag(text.substr(pos + 1, close - pos - 1));
        bool isApplied = false;
        if (tag && !tag->isClosing) {
            // Text before the tag is flushed while the old style still holds: in "a<b>c" the "a"
            // goes out plain before bold is set. A tag that never closes keeps its effect to the
            // end of the text.
            builder.Append(text.substr(literalStart, pos - literalStart), style);
            open.push_back(Open{tag->kind, style});
            switch (tag->kind) {
                case TagKind::kColor: style.color = tag->color; style.hasColor = true; break;
                case TagKind::kSize: style.size = tag->size; break;
                case TagKind::kBold: style.isBold = true; break;
                case TagKind::kItalic: style.isItalic = true; break;
            }
            isApplied = true;
        } else if (tag && !open.empty() && open.back().kind == tag->kind) {
            builder.Append(text.substr(literalStart, pos - literalStart), style);
            // Going back to the saved style, not just clearing a flag, keeps nesting right: in
            // "<b>a<b>b</b>c</b>" the "c" is still bold.
            style = open.back().before;
            open.pop_back();
            isApplied = true;
        }
        pos = close + 1;
        // For a rejected tag literalStart stays put, so its characters are emitted with the
        // surrounding text.
        if (isApplied) literalStart = pos;
    }
    builder.Append(text.substr(literalStart), style);
    return builder.Take();
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace Engine
