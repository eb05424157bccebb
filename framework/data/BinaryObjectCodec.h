#pragma once

#include "engine/assets/TemplateValue.h"

#include <string>
#include <string_view>

namespace Halvern {

// An object written as the field registry writes it (a tree of template values) to a
// compact binary form and back:
//   "HOBJ", u8 version (1), str type name, value
//   value: u8 kind (0 null, 1 false, 2 true, 3 integer: i64, 4 number: f64 bits,
//          5 text: str, 6 list: u32 count + values, 7 object: u32 count + (str name, value))
//   str: u32 byte count + UTF-8 bytes; every number little-endian.
// Every length is checked against what is left, and nesting stops at 512. Stateless; any thread.
class BinaryObjectCodec {
public:
    BinaryObjectCodec() = delete;

    [[nodiscard]] static std::string Write(const Engine::TemplateValue& object, std::string_view typeName);
    // False, with the reason in error, for bytes that are not such an object of that type.
    static bool Read(std::string_view bytes, std::string_view typeName, Engine::TemplateValue& out, std::string& error);
};

}  // namespace Halvern
