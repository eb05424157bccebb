/*
 * Ranks owned records by weighted squared distance to a target. Query sorts the list in place and
 * returns its first entry, so an index given to GetData may name another record after a sort,
 * while record pointers stay valid.
 */
#include "framework/core/VectorEngine.h"

#include <algorithm>

namespace Halvern {

VectorEngine::VectorEngine(int dimension, std::vector<float> weights)
    : m_Dimension(std::max(dimension, 0)), m_DiamensionWeight(std::move(weights)) {
    // Surplus weights are cut off too, so SortData can index by dimension unchecked.
    m_DiamensionWeight.resize(static_cast<std::size_t>(m_Dimension), 1.f);
}

void VectorEngine::AddSourceData(std::unique_ptr<VectorData> data) {
    if (data) m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(std::vector<std::unique_ptr<VectorData>> dataList) {
    for (auto& data : dataList) AddSourceData(std::move(data));
}

VectorData* VectorEngine::GetData(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_SourceDataList[static_cast<std::size_t>(index)].get();
}

void VectorEngine::SortData(const VectorData& target) {
    for (auto& source : m_SourceDataList) {
        float score = 0.f;
        for (int d = 0; d < m_Dimension; ++d) {
            const float diff = target[d] - (*source)[d];
            // Weight 2 and a difference of 3 add 2 * 3 * 3 = 18.
            score += m_DiamensionWeight[static_cast<std::size_t>(d)] * diff * diff;
        }
        // AdjustValue may reshape the score, and the sort below uses the reshaped value.
        source->SetVectorScore(score);
    }
    std::stable_sort(m_SourceDataList.begin(), m_SourceDataList.end(),
                     [](const auto& a, const auto& b) { return a->vectorScore() < b->vectorScore(); });
}

VectorData* VectorEngine::Query(const VectorData& target) {
    SortData(target);
    return GetData(0);
}

}  // namespace Halvern
