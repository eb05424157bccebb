/*
 * Does signed arithmetic on numbers of varying length, held as 32-bit words in two's complement.
 * Addition, subtraction, bit operations, shifts and comparison work on those words directly, and
 * count on reads past an operand's used words to give its sign fill. Multiplication, division and
 * text output go through MagnitudeOf to an unsigned magnitude, and arithmetic results and parsed
 * text get their sign back in FromMagnitude. Magnitudes must carry no leading zero words, since
 * their sizes are compared before their contents.
 */
#include "framework/core/BigInteger.h"

#include "engine/base/Exceptions.h"

#include <algorithm>
#include <bit>
#include <ostream>

namespace Halvern {

namespace {

using Word = DigitsArray::Word;
using Words = std::vector<Word>;
// An unsigned magnitude, least significant word first, without leading zero words (zero is empty).
using Magnitude = std::vector<Word>;

constexpr std::uint64_t kBase = 1ULL << 32;
constexpr char kDigitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";

void StripZeros(Magnitude& mag) {
    while (!mag.empty() && mag.back() == 0) mag.pop_back();
}

DigitsArray AddDigits(const DigitsArray& a, const DigitsArray& b) {
    // One word more than the longer operand, so the sign survives a carry: 0x7FFFFFFF + 1 gives
    // 0x80000000 with a zero word above it and stays positive.
    const std::size_t n = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())) + 1;
    Words result(n);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // For -1 + 1 the low words 0xFFFFFFFF and 1 give 0 and a carry; the sign fill 0xFFFFFFFF
        // plus that carry gives 0 again, and the last carry is dropped.
        const std::uint64_t sum = static_cast<std::uint64_t>(a[i]) + b[i] + carry;
        result[i] = static_cast<Word>(sum);
        carry = sum >> 32;
    }
    return DigitsArray(std::move(result));
}

DigitsArray SubDigits(const DigitsArray& a, const DigitsArray& b) {
    const std::size_t n = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())) + 1;
    Words result(n);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned wrap stands in for a negative result: 0 - 1 becomes 2^64 - 1, of which the low
        // word 0xFFFFFFFF is stored.
        const std::uint64_t diff = static_cast<std::uint64_t>(a[i]) - b[i] - borrow;
        result[i] = static_cast<Word>(diff);
        borrow = diff >> 63;  // a wrapped difference has its top bit set
    }
    return DigitsArray(std::move(result));
}

// The extra word from SubDigits matters here: negating the one-word value 0x80000000, which is
// -2^31, needs a second word to hold +2^31.
DigitsArray Negate(const DigitsArray& a) { return SubDigits(DigitsArray(), a); }

Magnitude MagnitudeOf(const DigitsArray& a) {
    Magnitude mag = a.IsNegative() ? Negate(a).Words() : a.Words();
    StripZeros(mag);
    return mag;
}

// Zero arrives as an empty magnitude, becomes a single zero word and stays zero when negated, so
// callers need not care about the sign of a zero result.
DigitsArray FromMagnitude(Magnitude mag, bool negative) {
    mag.push_back(0);  // room for the sign bit
    DigitsArray value(std::move(mag));
    return negative ? Negate(value) : value;
}

int CompareMagnitudes(const Magnitude& a, const Magnitude& b) {
    // Sizes can decide only without leading zero words; 5 stored as {5, 0} would rank above 7.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Magnitude MultiplyMagnitudes(const Magnitude& a, const Magnitude& b) {
    if (a.empty() || b.empty()) return {};
    Magnitude product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus two further values of 2^32 - 1 is exactly 2^64 -
            // 1.
            const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<Word>(t);
            carry = t >> 32;
        }
        // No earlier row has written this word, as row i - 1 ended one below it, so the carry is
        // stored and not added.
        product[i + b.size()] = static_cast<Word>(carry);
    }
    StripZeros(product);
    return product;
}

// Divides in place by a single word and returns the remainder.
Word DivideBySmall(Magnitude& mag, Word divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = mag.size(); i-- > 0;) {
        // rest is below the divisor, so each quotient fits one word. Dividing 2^32, held as {0,
        // 1}, by 10 first leaves rest 1, then gives 429496729 with rest 6.
        const std::uint64_t current = (rest << 32) | mag[i];
        mag[i] = static_cast<Word>(current / divisor);
        rest = current % divisor;
    }
    StripZeros(mag);
    return static_cast<Word>(rest);
}

// mag = mag * factor + addend, in place.
void MultiplyAddSmall(Magnitude& mag, Word factor, Word addend) {
    std::uint64_t carry = addend;
    for (Word& word : mag) {
        const std::uint64_t t = static_cast<std::uint64_t>(word) * factor + carry;
        word = static_cast<Word>(t);
        carry = t >> 32;
    }
    // Zero is an empty magnitude, so the loop is skipped and a nonzero addend becomes its first
    // word; a zero addend leaves it empty, which keeps leading zeros out.
    if (carry != 0) mag.push_back(static_cast<Word>(carry));
}

// Long division of magnitudes with a divisor of two or more words, u >= v
// (normalise, estimate each quotient word from the top two words, correct).
void DivideLong(const Magnitude& u, const Magnitude& v, Magnitude& quotient, Magnitude& remainder) {
    const std::size_t n = v.size();
    const std::size_t m = u.size();
    // Both operands are shifted left until the divisor's top bit is set. That leaves the quotient
    // unchanged and keeps the estimates below close to the true words; the remainder is shifted
    // back at the end.
    const int shift = std::countl_zero(v.back());
    auto shiftedWord = [shift](Word high, Word low) -> Word {
        // A shift of 0 needs its own branch, because shifting a 32-bit word by 32 is undefined.
        return shift == 0 ? high : static_cast<Word>((high << shift) | (low >> (32 - shift)));
    };
    Magnitude vn(n);
    for (std::size_t i = n - 1; i > 0; --i) vn[i] = shiftedWord(v[i], v[i - 1]);
    vn[0] = static_cast<Word>(v[0] << shift);
    Magnitude un(m + 1);
    // The extra top word takes the bits shifted out of u and serves as the high word of the first
    // estimate.
    un[m] = shift == 0 ? 0 : static_cast<Word>(u[m - 1] >> (32 - shift));
    for (std::size_t i = m - 1; i > 0; --i) un[i] = shiftedWord(u[i], u[i - 1]);
    un[0] = static_cast<Word>(u[0] << shift);

    // u >= v means m >= n, so this size cannot wrap below zero.
    quotient.assign(m - n + 1, 0);
    for (std::size_t j = m - n + 1; j-- > 0;) {
        const std::uint64_t top = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
        std::uint64_t qhat = top / vn[n - 1];
        std::uint64_t rhat = top % vn[n - 1];
        // The estimate ignores all but the divisor's top word and can be too large; the second
        // word corrects it, which is why the divisor needs two words. The loop stops once rhat
        // reaches kBase, since rhat << 32 would then overflow 64 bits.
        while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= kBase) break;
        }
        // Multiply and subtract.
        std::int64_t borrow = 0;
        std::int64_t t = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * vn[i];
            t = static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            un[i + j] = static_cast<Word>(t);
            // t >> 32 is negative when the subtraction went below zero, so subtracting it from the
            // high half of p raises the borrow for the next word.
            borrow = static_cast<std::int64_t>(p >> 32) - (t >> 32);
        }
        t = static_cast<std::int64_t>(un[j + n]) - borrow;
        un[j + n] = static_cast<Word>(t);
        quotient[j] = static_cast<Word>(qhat);
        if (t < 0) {
            // The estimate was one too large: add the divisor back.
            --quotient[j];
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t sum = static_cast<std::uint64_t>(un[i + j]) + vn[i] + carry;
                un[i + j] = static_cast<Word>(sum);
                carry = sum >> 32;
            }
            // The carry out of this word is dropped; it cancels the borrow that made t negative.
            un[j + n] = static_cast<Word>(un[j + n] + carry);
        }
    }
    remainder.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Undoes the normalising shift on the low n words, where the remainder is left. For the
        // last i, un[i + 1] is still in range because un has m + 1 words.
        remainder[i] = shift == 0 ? un[i] : static_cast<Word>((un[i] >> shift) | (un[i + 1] << (32 - shift)));
    }
    StripZeros(quotient);
    StripZeros(remainder);
}

void DivideMagnitudes(const Magnitude& u, const Magnitude& v, Magnitude& quotient, Magnitude& remainder) {
    // Takes out the cases DivideLong cannot handle. For 7 divided by 10 the quotient stays empty,
    // meaning zero, and the remainder is 7.
    if (CompareMagnitudes(u, v) < 0) {
        quotient.clear();
        remainder = u;
    } else if (v.size() == 1) {
        quotient = u;
        const Word rest = DivideBySmall(quotient, v[0]);
        remainder.clear();
        if (rest != 0) remainder.push_back(rest);
    } else {
        DivideLong(u, v, quotient, remainder);
    }
}

// Splits both operands into magnitudes; a zero divisor throws.
void DivideSigned(const BigInteger& leftSide, const BigInteger& rightSide, Magnitude& quotient, Magnitude& remainder) {
    // Has to come before the division: zero has an empty magnitude, and DivideLong would read its
    // last word.
    if (rightSide.IsZero()) throw Engine::DivideByZeroException("Attempted to divide by zero.");
    DivideMagnitudes(MagnitudeOf(leftSide.Digits()), MagnitudeOf(rightSide.Digits()), quotient, remainder);
}

template <typename Op>
DigitsArray Bitwise(const DigitsArray& a, const DigitsArray& b, Op op) {
    // No extra word is needed, unlike in AddDigits: the top bits are the operands' signs, and
    // combining them gives the sign of the result. -2 & 5 is 0xFFFFFFFE & 5, which is 4.
    const std::size_t n = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed()));
    Words result(n);
    for (std::size_t i = 0; i < n; ++i) result[i] = op(a[i], b[i]);
    return DigitsArray(std::move(result));
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// --- construction

BigInteger::BigInteger(std::string_view digits) : m_digits(Parse(digits)) {}

BigInteger::BigInteger(const char* digits) {
    // Checked first, because building a string_view from a null pointer is undefined.
    if (digits == nullptr) throw Engine::ArgumentException("Value cannot be null. (Parameter 'digits')");
    m_digits = Parse(digits);
}

DigitsArray BigInteger::Parse(std::string_view digits) {
    while (!digits.empty() && IsWhiteSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && IsWhiteSpace(digits.back())) digits.remove_suffix(1);
    if (digits.empty()) {
        throw Engine::ArgumentOutOfRangeException("Index was outside the bounds of the array. (Parameter 'digits')");
    }
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);

    // Nine decimal digits at a time: the same value as adding each digit times its power of ten.
    constexpr std::size_t kChunk = 9;
    constexpr Word kChunkScale[kChunk + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                              1000000000};
    Magnitude mag;
    std::size_t pos = 0;
    // The short chunk goes first so that the following ones are full: "12345678901" is read as 12,
    // then 345678901, giving 12 * 10^9 + 345678901.
    const std::size_t firstChunk = digits.size() % kChunk == 0 ? kChunk : digits.size() % kChunk;
    std::size_t chunkLength = std::min(firstChunk, digits.size());
    while (pos < digits.size()) {
        Word chunk = 0;
        for (std::size_t i = pos; i < pos + chunkLength; ++i) {
            const char c = digits[i];
            // This also refuses a plus sign, inner spaces and a second minus.
            if (c < '0' || c > '9') {
                throw Engine::ArgumentOutOfRangeException(
                    "Specified argument was out of the range of valid values. (Parameter 'digits')");
            }
            chunk = chunk * 10 + static_cast<Word>(c - '0');
        }
        MultiplyAddSmall(mag, kChunkScale[chunkLength], chunk);
        pos += chunkLength;
        chunkLength = kChunk;
    }
    StripZeros(mag);
    return FromMagnitude(std::move(mag), negative);
}

// --- arithmetic

BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(AddDigits(leftSide.m_digits, rightSide.m_digits));
}

BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(SubDigits(leftSide.m_digits, rightSide.m_digits));
}

BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide) {
    // Taken from the operands, since their magnitudes no longer carry a sign.
    const bool negative = leftSide.IsNegative() != rightSide.IsNegative();
    Magnitude product = MultiplyMagnitudes(MagnitudeOf(leftSide.m_digits), MagnitudeOf(rightSide.m_digits));
    return BigInteger(FromMagnitude(std::move(product), negative));
}

BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide) {
    Magnitude quotient;
    Magnitude remainder;
    DivideSigned(leftSide, rightSide, quotient, remainder);
    // Rounds toward zero: -7 / 2 divides 7 by 2, gets 3 and becomes -3.
    return BigInteger(FromMagnitude(std::move(quotient), leftSide.IsNegative() != rightSide.IsNegative()));
}

BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide) {
    Magnitude quotient;
    Magnitude remainder;
    DivideSigned(leftSide, rightSide, quotient, remainder);
    // The remainder takes the sign of the left side, so that quotient * divisor + remainder
    // restores it: -7 % 2 is -1, and -3 * 2 - 1 is -7.
    return BigInteger(FromMagnitude(std::move(remainder), leftSide.IsNegative()));
}

BigInteger BigInteger::operator-() const { return BigInteger(Negate(m_digits)); }

BigInteger BigInteger::operator++(int) {
    BigInteger before = *this;
    ++*this;
    return before;
}

BigInteger BigInteger::operator--(int) {
    BigInteger before = *this;
    --*this;
    return before;
}

BigInteger BigInteger::Abs(const BigInteger& value) { return value.IsNegative() ? -value : value; }

// --- comparison

bool operator==(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide.Equals(rightSide); }

std::strong_ordering operator<=>(const BigInteger& leftSide, const BigInteger& rightSide) {
    const int order = leftSide.CompareTo(rightSide);
    return order < 0 ? std::strong_ordering::less
                     : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

int BigInteger::CompareTo(const BigInteger& other) const {
    const bool negative = IsNegative();
    if (negative != other.IsNegative()) return negative ? -1 : 1;
    // Trimmed words of one sign: more words mean a larger magnitude, so a larger
    // value when positive and a smaller one when negative.
    const int used = m_digits.DataUsed();
    if (used != other.m_digits.DataUsed()) return (used > other.m_digits.DataUsed()) != negative ? 1 : -1;
    for (std::size_t i = static_cast<std::size_t>(used); i-- > 0;) {
        // Comparing words as unsigned is right for negative values too: at equal length -1 is
        // 0xFFFFFFFF and -2 is 0xFFFFFFFE, so the larger pattern is the larger value.
        if (m_digits[i] != other.m_digits[i]) return m_digits[i] > other.m_digits[i] ? 1 : -1;
    }
    return 0;
}

int BigInteger::GetHashCode() const {
    Word hash = 0;
    // Equal values must be stored in equal words; a spare 0xFFFFFFFF on a negative value would
    // change the hash.
    for (Word word : m_digits.Words()) hash ^= word;
    return static_cast<int>(hash);
}

// --- text

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) {
        throw Engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'radix')");
    }
    if (IsZero()) return "0";
    // Peel off as many digits per division as fit in one word.
    Word chunkDivisor = static_cast<Word>(radix);
    int digitsPerChunk = 1;
    // For radix 10 this ends at 1000000000 and nine digits, as ten times that exceeds 2^32. The
    // product is formed in 64 bits, so the test itself cannot overflow.
    while (static_cast<std::uint64_t>(chunkDivisor) * static_cast<Word>(radix) < kBase) {
        chunkDivisor *= static_cast<Word>(radix);
        ++digitsPerChunk;
    }
    Magnitude mag = MagnitudeOf(m_digits);
    std::string reversed;
    while (!mag.empty()) {
        Word chunk = DivideBySmall(mag, chunkDivisor);
        // Lower chunks are written at full width, while the top one stops after its last nonzero
        // digit. 1000000005 splits into 5, written as nine digits with its zeros, and then a
        // single 1.
        for (int i = 0; i < digitsPerChunk && (chunk != 0 || !mag.empty()); ++i) {
            reversed.push_back(kDigitChars[chunk % static_cast<Word>(radix)]);
            chunk /= static_cast<Word>(radix);
        }
    }
    // Digits come out lowest first, so the sign goes in last and the reversal puts it in front.
    if (IsNegative()) reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

// --- bits

BigInteger operator&(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, [](Word a, Word b) { return a & b; }));
}

BigInteger operator|(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, [](Word a, Word b) { return a | b; }));
}

BigInteger operator^(const BigInteger& leftSide, const BigInteger& rightSide) {
    return BigInteger(Bitwise(leftSide.m_digits, rightSide.m_digits, [](Word a, Word b) { return a ^ b; }));
}

BigInteger BigInteger::operator~() const {
    // The second operand only fills Bitwise's signature. Inverting the sign along with the rest
    // makes ~5 equal -6.
    return BigInteger(Bitwise(m_digits, m_digits, [](Word a, Word) { return static_cast<Word>(~a); }));
}

BigInteger BigInteger::operator<<(int shiftCount) const { return Shifted(shiftCount); }

// Widened before negating, because the negative of the smallest int does not fit an int.
BigInteger BigInteger::operator>>(int shiftCount) const { return Shifted(-static_cast<std::int64_t>(shiftCount)); }

BigInteger BigInteger::Shifted(std::int64_t shiftCount) const {
    const std::size_t used = static_cast<std::size_t>(m_digits.DataUsed());
    // A negative count on either operator ends up in the other direction, so << -3 works as >> 3.
    if (shiftCount >= 0) {
        const auto wordShift = static_cast<std::size_t>(shiftCount / 32);
        const int bitShift = static_cast<int>(shiftCount % 32);
        // The word above the used ones catches the bits shifted out: 3 << 31 gives 0x80000000 and,
        // above it, 1.
        Words result(wordShift + used + 1, 0);
        for (std::size_t j = 0; j <= used; ++j) {
            const Word low = j == 0 ? 0 : m_digits[j - 1];
            result[wordShift + j] = bitShift == 0 ? m_digits[j]
                                                  : static_cast<Word>((m_digits[j] << bitShift) | (low >> (32 - bitShift)));
        }
        return BigInteger(DigitsArray(std::move(result)));
    }
    // Negating shiftCount + 1 and adding the 1 back afterwards keeps even the lowest 64-bit count
    // from overflowing.
    const std::uint64_t count = static_cast<std::uint64_t>(-(shiftCount + 1)) + 1;
    const std::uint64_t wordShift = count / 32;
    const int bitShift = static_cast<int>(count % 32);
    // Every stored word is shifted out, leaving only the sign: 5 >> 64 is 0 and -5 >> 64 is -1.
    if (wordShift >= used) return BigInteger(DigitsArray({m_digits.SignFill()}));
    Words result(used - static_cast<std::size_t>(wordShift));
    for (std::size_t j = 0; j < result.size(); ++j) {
        const std::size_t from = j + static_cast<std::size_t>(wordShift);
        // For the top word, from + 1 lies past the used words and brings in the sign, so shifts
        // round down: -5 >> 1 is -3, where -5 / 2 is -2.
        result[j] = bitShift == 0 ? m_digits[from]
                                  : static_cast<Word>((m_digits[from] >> bitShift) | (m_digits[from + 1] << (32 - bitShift)));
    }
    return BigInteger(DigitsArray(std::move(result)));
}

// --- conversions

BigInteger::operator std::int64_t() const {
    // Keeps the low 64 bits, so 2^64 + 5 becomes 5. For a one-word value m_digits[1] has to be the
    // sign fill, which keeps -1 at -1.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(m_digits[1]) << 32) | m_digits[0]);
}

BigInteger::operator std::int32_t() const { return static_cast<std::int32_t>(m_digits[0]); }

BigInteger::operator std::int16_t() const { return static_cast<std::int16_t>(m_digits[0]); }

}  // namespace Halvern
