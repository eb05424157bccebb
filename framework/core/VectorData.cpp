/*
 * Keeps a point's values behind range-checked access and passes each new score through an
 * overridable adjustment.
 */
#include "framework/core/VectorData.h"

#include <algorithm>

namespace Halvern {

VectorData::VectorData() : VectorData(2) {}

// A negative dimension counts as 0, which leaves a record that reads 0 everywhere and stores no
// values.
VectorData::VectorData(int dimension)
    : m_VectorRawData(static_cast<std::size_t>(std::max(dimension, 0)), 0.f), m_VectorDimension(std::max(dimension, 0)) {}

float VectorData::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(m_VectorRawData.size())) return 0.f;
    return m_VectorRawData[static_cast<std::size_t>(index)];
}

void VectorData::SetAt(int index, float value) {
    if (index < 0 || index >= static_cast<int>(m_VectorRawData.size())) return;
    m_VectorRawData[static_cast<std::size_t>(index)] = value;
}

void VectorData::SetVectorScore(float score) { m_VectorScore = AdjustValue(score); }

}  // namespace Halvern
