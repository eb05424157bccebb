#pragma once

#include "engine/base/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern {

// A JSON text that does not match the record it is read into (wrong kind, number out of
// range, bad map key). The reader adds the place: "heroes[2].level: expected a number".
class JsonMappingException : public Engine::Exception {
public:
    explicit JsonMappingException(const std::string& reason) : Exception("JsonMappingException", reason) {}
};

struct JsonTypeOps;

// Where the reader puts one JSON value: an object and the operations of its type. Both are
// borrowed for the read. A target without operations skips the value (unknown members).
struct JsonTarget {
    const JsonTypeOps* ops = nullptr;
    void* object = nullptr;  // points at an object of the type `ops` was made for
};

// How JSON values fill one C++ type (JsonFieldTable.h makes one per mapped type). An
// operation left null means the type takes no such value: the read fails with "expected
// <expected>, found ...". Null values never reach a type: they keep its default.
struct JsonTypeOps {
    const char* expected = "";  // "a number", "an object", ...
    void (*onBool)(void* object, bool value) = nullptr;
    void (*onInteger)(void* object, std::int64_t value) = nullptr;
    void (*onUnsigned)(void* object, std::uint64_t value) = nullptr;
    // `text` is the number as written, for an exact float.
    void (*onFloat)(void* object, double value, std::string_view text) = nullptr;
    void (*onString)(void* object, std::string& value) = nullptr;  // may take the text over
    // --- objects (records and maps)
    void (*beginObject)(void* object) = nullptr;
    // The target of a member; `cursor` is the caller's memory between members of one object.
    JsonTarget (*member)(void* object, std::string_view key, std::size_t& cursor) = nullptr;
    bool isMap = false;  // members are keys: "[5]" in messages rather than ".name"
    // --- arrays
    void (*beginArray)(void* object) = nullptr;
    JsonTarget (*element)(void* object) = nullptr;  // the target of the next element
};

// Reads one JSON text (RFC 8259, strict) straight into typed targets as it meets their
// values: a pull parser of its own, with no tree, no token buffers and no allocation per
// member name. It accepts exactly the texts nlohmann-json accepts (a leading UTF-8 byte-order
// mark included), except nesting deeper than kMaxDepth. Stateless; any thread.
class JsonReader {
public:
    // Objects and arrays open at once, at most; deeper texts are refused.
    static constexpr std::size_t kMaxDepth = 512;

    JsonReader() = delete;

    // False, with the reason in `error`, when the text is not one JSON value or does not fit.
    // A text that is not JSON gives "[json.exception.parse_error.101] parse error at line L,
    // column C: ..." (as the save logs have always read), a mismatch its place and reason
    // ("heroes[2].level: expected a number, found a text"); `root` may then be partly filled.
    static bool Read(std::string_view text, JsonTarget root, std::string& error);
};

}  // namespace Halvern
