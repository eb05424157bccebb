/*
 * Builds the trimmed word list that the sign and zero tests rely on, and extends the sign for
 * reads past its end.
 */
#include "framework/core/DigitsArray.h"

#include <utility>

namespace Halvern {

DigitsArray::DigitsArray() : m_data{0} {}

DigitsArray::DigitsArray(std::vector<Word> words) : m_data(std::move(words)) {
    if (m_data.empty()) m_data.push_back(0);
    ResetDataUsed();
}

DigitsArray::Word DigitsArray::operator[](std::size_t index) const {
    return index < m_data.size() ? m_data[index] : SignFill();
}

void DigitsArray::ResetDataUsed() {
    while (m_data.size() > 1) {
        const Word top = m_data.back();
        const bool nextHasHighBit = (m_data[m_data.size() - 2] & HiBitSet) != 0;
        // {5, 0} shrinks to {5}, but {0x80000000, 0} keeps its zero word, since dropping it would
        // turn the value negative.
        if ((top == 0 && !nextHasHighBit) || (top == AllBits && nextHasHighBit)) {
            m_data.pop_back();
        } else {
            break;
        }
    }
    m_dataUsed = static_cast<int>(m_data.size());
}

}  // namespace Halvern
