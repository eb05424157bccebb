#pragma once

#include "framework/core/VectorData.h"

#include <memory>
#include <vector>

namespace Halvern {

// Finds the source record nearest to a target by weighted squared distance.
// Owns its source records. Not thread-safe.
class VectorEngine {
public:
    // Weights per dimension; missing weights count as 1.
    explicit VectorEngine(int dimension, std::vector<float> weights = {});

    // --- sources
    void AddSourceData(std::unique_ptr<VectorData> data);
    void AddSourceData(std::vector<std::unique_ptr<VectorData>> dataList);
    [[nodiscard]] VectorData* GetData(int index) const;  // nullptr outside the list
    [[nodiscard]] int Count() const { return static_cast<int>(m_SourceDataList.size()); }

    // --- matching
    // Scores every source against the target and sorts them nearest first (ties keep their order).
    void SortData(const VectorData& target);
    // The nearest source after sorting; nullptr when there are none.
    VectorData* Query(const VectorData& target);

private:
    std::vector<std::unique_ptr<VectorData>> m_SourceDataList;
    int m_Dimension = 0;
    std::vector<float> m_DiamensionWeight;  // one weight per dimension
};

}  // namespace Halvern
