/*
 * Splits the text into whole code points and copies them in order, deciding on a comma after each
 * from the number still to come. It does not check that they are digits.
 */
#include "framework/core/BigIntHelper.h"

#include <vector>

namespace Halvern {

namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    if (offset == 0) return std::string(msg);
    // Start of each code point, so a multi-byte character counts once.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < msg.size(); ++i) {
        if (i == 0 || !IsContinuationByte(msg[i])) starts.push_back(i);
    }
    std::string result;
    result.reserve(msg.size() + msg.size() / 2);
    const std::size_t count = starts.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t end = k + 1 < count ? starts[k + 1] : msg.size();
        result.append(msg.substr(starts[k], end - starts[k]));
        // In "1234567" with offset 3, the 1 has six followers and the 4 has three, so both get a
        // comma.
        const long long following = static_cast<long long>(count - k - 1);
        if (following > 0 && following % offset == 0) result.push_back(',');
    }
    return result;
}

}  // namespace Halvern
