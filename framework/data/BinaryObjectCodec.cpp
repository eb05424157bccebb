/*
 * Turns a tree of template values into a length-prefixed byte string and back. Write() puts a
 * mark, a version and the type name before the tree, and PutValue() appends the values depth
 * first. Read() takes the header in the same order and lets a Reader rebuild the tree by matching
 * recursion. The Reader moves a single position forward, and its reading methods return false as
 * soon as something doesn't fit, so a failure deep in the tree unwinds to Read() with its first
 * message intact.
 */
#include "framework/data/BinaryObjectCodec.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Halvern {
namespace {

using Engine::TemplateValue;

constexpr std::string_view kMagic = "HOBJ";
constexpr std::uint8_t kVersion = 1;
constexpr int kDeepestNesting = 512;

// These numbers go into the files, so a new kind belongs at the end; one inserted in the middle
// would make existing files read as other kinds.
enum Tag : std::uint8_t { kNull, kFalse, kTrue, kInteger, kNumber, kText, kList, kObject };

template <class U>
void PutNumber(std::string& out, U v) {
    // Shifting puts the lowest byte first whatever the machine's own byte order: 258 as a 32-bit
    // number (0x00000102) becomes 02 01 00 00.
    for (std::size_t i = 0; i < sizeof(U); ++i) out += static_cast<char>(v >> (8 * i));
}
void PutU64(std::string& out, std::uint64_t v) { PutNumber(out, v); }
void PutU32(std::string& out, std::uint32_t v) { PutNumber(out, v); }
void PutText(std::string& out, std::string_view text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// The order of writes here must match Reader::Value() exactly, since nothing but the kind byte
// tells the reader what follows. A reference is written as null, so it doesn't survive a round
// trip.
void PutValue(std::string& out, const TemplateValue& value) {
    switch (value.GetKind()) {
        case TemplateValue::Kind::kNull:
        case TemplateValue::Kind::kReference: out += static_cast<char>(kNull); break;
        // The kind byte alone carries the value; no payload follows.
        case TemplateValue::Kind::kBool: out += static_cast<char>(*value.AsBool() ? kTrue : kFalse); break;
        case TemplateValue::Kind::kInteger:
            out += static_cast<char>(kInteger);
            // The cast keeps the two's complement bits, so -1 is written as eight FF bytes and the
            // reader's cast back gives -1 again.
            PutU64(out, static_cast<std::uint64_t>(*value.AsInteger()));
            break;
        case TemplateValue::Kind::kNumber: {
            double d = 0.0;
            (void)value.GetNumber(d);
            out += static_cast<char>(kNumber);
            // Storing the bits instead of a decimal text brings the same double back without
            // rounding.
            PutU64(out, std::bit_cast<std::uint64_t>(d));
            break;
        }
        case TemplateValue::Kind::kString:
            out += static_cast<char>(kText);
            PutText(out, *value.AsString());
            break;
        case TemplateValue::Kind::kArray:
            out += static_cast<char>(kList);
            PutU32(out, static_cast<std::uint32_t>(value.AsArray()->size()));
            for (const TemplateValue& item : *value.AsArray()) PutValue(out, item);
            break;
        case TemplateValue::Kind::kObject:
            out += static_cast<char>(kObject);
            PutU32(out, static_cast<std::uint32_t>(value.AsObject()->size()));
            // Members are written in the order the object holds them, and the reader fills its
            // list in that same order.
            for (const auto& [name, member] : *value.AsObject()) {
                PutText(out, name);
                PutValue(out, member);
            }
            break;
    }
}

// Reads over the bytes; the first problem stops it and stays in m_Error.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    bool Fail(std::string what) {
        // Only the first message is kept. The position is where reading stood at that moment: for
        // data that ends early it is the start of the piece that could not be taken, because
        // Take() moves on only after its check.
        if (m_Error.empty()) m_Error = std::move(what) + " at byte " + std::to_string(m_At);
        return false;
    }
    bool Take(std::size_t count, const char*& at) {
        // m_At never passes the size, so this subtraction can't wrap, whereas m_At + count could
        // for a huge count.
        if (count > m_Bytes.size() - m_At) return Fail("the data ends early");
        at = m_Bytes.data() + m_At;
        m_At += count;
        return true;
    }
    bool U8(std::uint8_t& v) {
        const char* at = nullptr;
        if (!Take(1, at)) return false;
        v = static_cast<std::uint8_t>(*at);
        return true;
    }
    // A little-endian number of U's size.
    template <class U>
    bool Number(U& v) {
        const char* at = nullptr;
        if (!Take(sizeof(U), at)) return false;
        v = 0;
        // Going through uint8_t first matters where char is signed: byte FF would otherwise widen
        // to a negative number and set all the higher bits too.
        for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<std::uint8_t>(at[i])) << (8 * i);
        return true;
    }
    bool U32(std::uint32_t& v) { return Number(v); }
    bool U64(std::uint64_t& v) { return Number(v); }
    bool Text(std::string& text) {
        std::uint32_t size = 0;
        const char* at = nullptr;
        if (!U32(size) || !Take(size, at)) return false;
        text.assign(at, size);
        return true;
    }
    // A count of entries each at least one byte long can't pass what is left.
    bool Count(std::uint32_t& count) {
        if (!U32(count)) return false;
        // Runs before the caller allocates its list, so a count of 4,000,000,000 with 20 bytes
        // left is refused without asking for that memory. Even the smallest entry, a null in a
        // list, takes one byte.
        if (count > m_Bytes.size() - m_At) return Fail("a count of " + std::to_string(count) + " past the data's end");
        return true;
    }
    // Assigns out only once the whole value has been read, so a failed child leaves the parent's
    // out unchanged.
    bool Value(TemplateValue& out, int depth) {
        // Limits the recursion, and with it the stack used. The outermost value has depth 0, so
        // depth 512 still passes and 513 fails.
        if (depth > kDeepestNesting) return Fail("nesting deeper than " + std::to_string(kDeepestNesting));
        std::uint8_t tag = 0;
        if (!U8(tag)) return false;
        switch (tag) {
            case kNull: out = TemplateValue(); return true;
            case kFalse: out = TemplateValue::Bool(false); return true;
            case kTrue: out = TemplateValue::Bool(true); return true;
            case kInteger: {
                std::uint64_t v = 0;
                if (!U64(v)) return false;
                out = TemplateValue::Integer(static_cast<std::int64_t>(v));
                return true;
            }
            case kNumber: {
                std::uint64_t v = 0;
                if (!U64(v)) return false;
                out = TemplateValue::Number(std::bit_cast<double>(v));
                return true;
            }
            case kText: {
                std::string text;
                if (!Text(text)) return false;
                out = TemplateValue::String(std::move(text));
                return true;
            }
            case kList: {
                std::uint32_t count = 0;
                if (!Count(count)) return false;
                // Creates all the entries up front; the loop then reads straight into them.
                TemplateValue::Array items(count);
                for (TemplateValue& item : items) {
                    if (!Value(item, depth + 1)) return false;
                }
                out = TemplateValue::MakeArray(std::move(items));
                return true;
            }
            case kObject: {
                std::uint32_t count = 0;
                if (!Count(count)) return false;
                TemplateValue::Object members(count);
                for (auto& [name, member] : members) {
                    if (!Text(name) || !Value(member, depth + 1)) return false;
                }
                out = TemplateValue::MakeObject(std::move(members));
                return true;
            }
            default: return Fail("unknown value kind " + std::to_string(tag));
        }
    }
    [[nodiscard]] bool AtEnd() const { return m_At == m_Bytes.size(); }
    [[nodiscard]] const std::string& Error() const { return m_Error; }

private:
    std::string_view m_Bytes;
    std::size_t m_At = 0;
    std::string m_Error;
};

}  // namespace

std::string BinaryObjectCodec::Write(const Engine::TemplateValue& object, std::string_view typeName) {
    std::string out(kMagic);
    out += static_cast<char>(kVersion);
    PutText(out, typeName);
    PutValue(out, object);
    return out;
}

bool BinaryObjectCodec::Read(std::string_view bytes, std::string_view typeName, Engine::TemplateValue& out,
                             std::string& error) {
    // substr shortens itself to what is there, so input of fewer than four bytes simply compares
    // unequal.
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not an object file (no \"HOBJ\" mark)";
        return false;
    }
    // The Reader starts after the mark, so byte positions in its messages count from there: its
    // byte 0 is the version, the fifth byte of the input.
    Reader reader(bytes.substr(kMagic.size()));
    std::uint8_t version = 0;
    std::string name;
    // The name is read before the version is judged, so input that is cut inside the name reports
    // early-ending data whatever its version says.
    if (!reader.U8(version) || !reader.Text(name)) {
        error = reader.Error();
        return false;
    }
    if (version != kVersion) {
        error = "object file version " + std::to_string(version) + " is not " + std::to_string(kVersion);
        return false;
    }
    if (name != typeName) {
        error = "the file holds a " + name + ", not a " + std::string(typeName);
        return false;
    }
    if (!reader.Value(out, 0)) {
        error = reader.Error();
        return false;
    }
    // By now out already holds the decoded object, so callers must go by the return value and not
    // by whether out was filled.
    if (!reader.AtEnd()) {
        error = "bytes left after the object";
        return false;
    }
    return true;
}

}  // namespace Halvern
