/*
 * Appends JSON tokens to m_Text, with m_NeedComma as the one piece of state that decides where
 * commas go. The value and Begin methods call BeforeValue first, which writes a comma if something
 * came before and then sets the flag. Key writes its own comma and clears the flag, so the value
 * after the colon gets none. Opening a container clears the flag and closing it sets it, so one
 * bool serves any depth of nesting.
 */
#include "framework/data/JsonWriter.h"

#include "engine/base/StringUtil.h"

#include <charconv>
#include <cmath>

namespace Halvern {
namespace {

constexpr char kHex[] = "0123456789abcdef";

template <class N>
void AppendNumber(std::string& out, N value) {
    // The result's error code can be ignored because 32 characters hold the longest output: a
    // 64-bit integer takes at most 20, a shortest-form double at most 24. No terminator is
    // written, so the end pointer gives the length.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

}  // namespace

void JsonWriter::BeginObject() {
    BeforeValue();
    m_Text += '{';
    m_NeedComma = false;
}

void JsonWriter::EndObject() {
    m_Text += '}';
    // The closed object now counts as an earlier value of its parent: in {"a":{},"b":1} this is
    // what puts the comma before "b".
    m_NeedComma = true;
}

void JsonWriter::Key(std::string_view key) {
    if (m_NeedComma) m_Text += ',';
    AppendQuoted(key);
    m_Text += ':';
    m_NeedComma = false;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    m_Text += '[';
    m_NeedComma = false;
}

void JsonWriter::EndArray() {
    m_Text += ']';
    m_NeedComma = true;
}

void JsonWriter::Null() {
    BeforeValue();
    m_Text += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    m_Text += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    AppendNumber(m_Text, value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    AppendNumber(m_Text, value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    if (std::isfinite(value)) {
        AppendNumber(m_Text, value);
    } else {
        m_Text += "null";
    }
}

void JsonWriter::Float(float value) {
    BeforeValue();
    if (std::isfinite(value)) {
        // The value stays a float so that the shortest float form is chosen: 0.1f gives 0.1, while
        // widened to double it would give 0.10000000149011612.
        AppendNumber(m_Text, value);
    } else {
        m_Text += "null";
    }
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view text) {
    m_Text += '"';
    // Checked once for the whole text, so valid non-ASCII text is copied in runs. A single broken
    // sequence sends all bytes from 0x80 up through the slow path below.
    const bool isValid = Engine::IsValidUtf8(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Copy the run of characters that need nothing in one go.
        std::size_t end = pos;
        while (end < text.size()) {
            const auto c = static_cast<unsigned char>(text[end]);
            if (c < 0x20 || c == '"' || c == '\\' || (c >= 0x80 && !isValid)) break;
            ++end;
        }
        m_Text.append(text.data() + pos, end - pos);
        pos = end;
        if (pos == text.size()) break;
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            char32_t codePoint = 0;
            // This call has to move pos past what it read, because the continue below skips the
            // ++pos.
            Engine::NextCodePoint(text, pos, codePoint);  // U+FFFD for a broken sequence
            Engine::AppendUtf8(m_Text, codePoint);
            continue;
        }
        ++pos;
        switch (c) {
            case '"': m_Text += "\\\""; break;
            case '\\': m_Text += "\\\\"; break;
            case '\n': m_Text += "\\n"; break;
            case '\r': m_Text += "\\r"; break;
            case '\t': m_Text += "\\t"; break;
            case '\b': m_Text += "\\b"; break;
            case '\f': m_Text += "\\f"; break;
            default:
                m_Text += "\\u00";
                m_Text += kHex[c >> 4];
                m_Text += kHex[c & 0xF];
        }
    }
    m_Text += '"';
}

}  // namespace Halvern
