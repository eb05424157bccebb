#pragma once

#include <vector>

namespace Halvern {

// One record of the vector matcher: a point with one value per dimension and
// the score the matcher gave it. Derived records may fix the dimension or
// reshape the score.
class VectorData {
public:
    VectorData();  // two dimensions
    explicit VectorData(int dimension);
    virtual ~VectorData() = default;

    [[nodiscard]] virtual int vectorDimension() const { return m_VectorDimension; }

    // --- raw values; an index outside the dimension reads 0 and writes nothing
    [[nodiscard]] float operator[](int index) const;
    void SetAt(int index, float value);

    // --- score; the setter passes the value through AdjustValue
    [[nodiscard]] float vectorScore() const { return m_VectorScore; }
    void SetVectorScore(float score);

protected:
    [[nodiscard]] virtual float AdjustValue(float value) const { return value; }

private:
    std::vector<float> m_VectorRawData;  // one value per dimension
    float m_VectorScore = 0.f;
    int m_VectorDimension = 0;
};

}  // namespace Halvern
