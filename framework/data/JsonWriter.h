#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern {

// Writes one compact JSON text value by value, straight into a string: no tree is built, so
// a large save costs one pass. Texts are written as UTF-8 with the escapes JSON needs; a
// broken UTF-8 sequence becomes U+FFFD, so every text it writes parses again. The caller
// keeps the structure balanced (BeginObject / Key / value ... / EndObject). One thread.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t reserveBytes = 0) { m_Text.reserve(reserveBytes); }

    // --- structure
    void BeginObject();
    void EndObject();
    // The member name; the next value belongs to it.
    void Key(std::string_view key);
    void BeginArray();
    void EndArray();

    // --- values
    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Shortest text that reads back to the same value; non-finite numbers have no JSON form
    // and are written as null (read back as the default).
    void Double(double value);
    void Float(float value);
    void String(std::string_view value);

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    [[nodiscard]] std::string TakeText() { return std::move(m_Text); }

private:
    void BeforeValue() {
        if (m_NeedComma) m_Text += ',';
        m_NeedComma = true;
    }
    void AppendQuoted(std::string_view text);

    std::string m_Text;
    bool m_NeedComma = false;  // a value or member came before in the open container
};

}  // namespace Halvern
