#pragma once

#include <string>
#include <string_view>

namespace Halvern {

// Text helpers for big numbers. Stateless.
class BigIntHelper {
public:
    // Puts a comma after every character that has at least one character after
    // it and whose count of following characters is a multiple of offset:
    // ("1234567", 3) gives "1,234,567". An offset of 0 adds no separators.
    // Characters are UTF-8 code points.
    [[nodiscard]] static std::string Convert2CurrencyFormat(std::string_view msg, int offset);
};

}  // namespace Halvern
