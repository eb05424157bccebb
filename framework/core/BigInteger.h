#pragma once

#include "framework/core/DigitsArray.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Halvern {

// Arbitrary-precision signed integer for amounts that outgrow 64 bits (rolling
// number labels, shortened big numbers). Immutable value: every operator
// returns a new value. Division truncates toward zero and the remainder takes
// the sign of the dividend. Failures throw (Engine exceptions): a zero divisor
// throws DivideByZeroException; text that is not decimal throws
// ArgumentOutOfRangeException naming "digits".
class BigInteger {
public:
    // --- construction
    BigInteger() = default;  // zero
    // From any built-in integer, signed or unsigned, like the built-in conversions.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value)  // NOLINT: implicit on purpose
        : m_digits(FromInteger(value)) {}
    // Decimal text: surrounding white space is ignored, a leading "-" negates.
    explicit BigInteger(std::string_view digits);
    explicit BigInteger(const char* digits);  // nullptr throws ArgumentException naming "digits"
    explicit BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {}

    // --- arithmetic
    friend BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide);
    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }
    BigInteger& operator++() { return *this = *this + 1; }
    BigInteger& operator--() { return *this = *this - 1; }
    BigInteger operator++(int);
    BigInteger operator--(int);
    [[nodiscard]] static BigInteger Abs(const BigInteger& value);

    // --- comparison
    friend bool operator==(const BigInteger& leftSide, const BigInteger& rightSide);
    friend std::strong_ordering operator<=>(const BigInteger& leftSide, const BigInteger& rightSide);
    [[nodiscard]] int CompareTo(const BigInteger& other) const;  // -1, 0 or 1
    [[nodiscard]] bool Equals(const BigInteger& other) const { return m_digits == other.m_digits; }
    [[nodiscard]] int GetHashCode() const;
    [[nodiscard]] bool IsZero() const { return m_digits.IsZero(); }
    [[nodiscard]] bool IsNegative() const { return m_digits.IsNegative(); }

    // --- text
    [[nodiscard]] std::string ToString() const { return ToString(10); }
    // Radix 2 to 36 with lower-case letters; a leading "-" for negative values.
    // Any other radix throws ArgumentOutOfRangeException naming "radix".
    [[nodiscard]] std::string ToString(int radix) const;

    // --- bits (two's complement, as if sign-extended without end)
    friend BigInteger operator&(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator|(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator^(const BigInteger& leftSide, const BigInteger& rightSide);
    BigInteger operator~() const;
    // A negative count shifts the other way; the right shift rounds toward minus infinity.
    BigInteger operator<<(int shiftCount) const;
    BigInteger operator>>(int shiftCount) const;

    // --- fixed-width conversions keep the low bits, like the built-in narrowing
    explicit operator std::int64_t() const;
    explicit operator std::int32_t() const;
    explicit operator std::int16_t() const;

    [[nodiscard]] const DigitsArray& Digits() const { return m_digits; }

private:
    template <std::integral T>
    static DigitsArray FromInteger(T value) {
        if constexpr (std::is_signed_v<T>) {
            const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
            return DigitsArray({static_cast<DigitsArray::Word>(bits), static_cast<DigitsArray::Word>(bits >> 32)});
        } else {
            const auto bits = static_cast<std::uint64_t>(value);
            return DigitsArray({static_cast<DigitsArray::Word>(bits), static_cast<DigitsArray::Word>(bits >> 32), 0});
        }
    }
    static DigitsArray Parse(std::string_view digits);
    BigInteger Shifted(std::int64_t shiftCount) const;

    DigitsArray m_digits;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace Halvern

template <>
struct std::hash<Halvern::BigInteger> {
    std::size_t operator()(const Halvern::BigInteger& value) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(value.GetHashCode()));
    }
};
