#pragma once

#include <climits>
#include <cstdint>

namespace Halvern {

// 32-bit integer arithmetic that wraps like the hardware instead of
// overflowing into undefined behaviour; used by the integer vector types.
constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int WrapNeg(int a) { return static_cast<int>(0u - static_cast<std::uint32_t>(a)); }
constexpr int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Truncates toward zero; a divisor of 0 gives 0 and INT_MIN / -1 wraps to INT_MIN.
constexpr int SafeDiv(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return WrapNeg(a);
    return a / b;
}

}  // namespace Halvern
