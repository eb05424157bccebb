#pragma once

#include <cstdint>
#include <vector>

namespace Halvern {

// The word store of a BigInteger: the value in two's complement, least
// significant 32-bit word first, kept trimmed to the fewest words that still
// carry the sign in the highest bit of the last word. Immutable once built.
class DigitsArray {
public:
    using Word = std::uint32_t;

    static constexpr Word AllBits = 0xFFFFFFFFu;
    static constexpr Word HiBitSet = 0x80000000u;
    static constexpr int DataSizeOf = 4;     // bytes per word
    static constexpr int DataSizeBits = 32;  // bits per word

    DigitsArray();  // zero
    // Words in two's complement, least significant first; an empty list is zero.
    explicit DigitsArray(std::vector<Word> words);

    // --- words
    [[nodiscard]] int DataUsed() const { return m_dataUsed; }
    // Any index at or beyond the used words reads the sign's fill (0 or AllBits).
    [[nodiscard]] Word operator[](std::size_t index) const;
    [[nodiscard]] const std::vector<Word>& Words() const { return m_data; }

    // --- sign
    [[nodiscard]] bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }
    [[nodiscard]] bool IsZero() const { return m_dataUsed == 1 && m_data[0] == 0; }
    [[nodiscard]] Word SignFill() const { return IsNegative() ? AllBits : 0; }

    bool operator==(const DigitsArray& other) const { return m_data == other.m_data; }

private:
    // Drops high words that only repeat the sign.
    void ResetDataUsed();

    std::vector<Word> m_data;  // never empty
    int m_dataUsed = 1;        // significant words, equal to m_data's size
};

}  // namespace Halvern
