/*
 * Checks a nearest-record search in which the engine scores its records against a target and
 * orders them by score, lowest first. The score is the weighted sum of squared differences, passed
 * through a hook that a record can override.
 */
#include "framework/core/VectorEngine.h"

#include <gtest/gtest.h>

#include <memory>

using Halvern::VectorData;
using Halvern::VectorEngine;

namespace {

std::unique_ptr<VectorData> Point(float x, float y) {
    auto data = std::make_unique<VectorData>();
    data->SetAt(0, x);
    data->SetAt(1, y);
    return data;
}

// A record that squares its score, to see the hook applied.
class SquaredScore : public VectorData {
protected:
    float AdjustValue(float value) const override { return value * value; }
};

}  // namespace

TEST(VectorEngineTest, QueryReturnsTheNearestByWeightedDistance) {
    VectorEngine engine(2, {1.f, 4.f});
    auto far = Point(0.f, 2.f);   // 4 * 4 = 16
    auto near = Point(3.f, 0.f);  // 9
    // Taken before the move, because the engine owns the record afterwards and near is then null.
    VectorData* nearPtr = near.get();
    engine.AddSourceData(std::move(far));
    engine.AddSourceData(std::move(near));
    const VectorData target;  // origin
    EXPECT_EQ(engine.Query(target), nearPtr);
    // The record added last is now at index 0, so Query has also sorted the records.
    EXPECT_FLOAT_EQ(engine.GetData(0)->vectorScore(), 9.f);
    EXPECT_FLOAT_EQ(engine.GetData(1)->vectorScore(), 16.f);
    EXPECT_EQ(engine.GetData(2), nullptr);
    EXPECT_EQ(engine.GetData(-1), nullptr);
}

TEST(VectorEngineTest, EmptyEngineAndMissingWeights) {
    VectorEngine empty(3);
    EXPECT_EQ(empty.Query(VectorData(3)), nullptr);

    VectorEngine engine(2, {2.f});  // second weight missing: 1
    engine.AddSourceData(Point(1.f, 1.f));
    auto squared = std::make_unique<SquaredScore>();
    squared->SetAt(0, 1.f);
    engine.AddSourceData(std::move(squared));
    // Point(1, 1) scores 2 * 1 + 1 * 1 = 3. The other record, (1, 0), scores 2, which its hook
    // turns into 4.
    engine.SortData(VectorData());
    EXPECT_FLOAT_EQ(engine.GetData(0)->vectorScore(), 3.f);
    EXPECT_FLOAT_EQ(engine.GetData(1)->vectorScore(), 4.f);  // 2 squared
}

TEST(VectorEngineTest, DataOutsideItsDimensionReadsZero) {
    VectorData data(1);
    data.SetAt(0, 5.f);
    data.SetAt(1, 7.f);
    EXPECT_EQ(data[0], 5.f);
    EXPECT_EQ(data[1], 0.f);
    EXPECT_EQ(data.vectorDimension(), 1);
    EXPECT_EQ(VectorData().vectorDimension(), 2);
}
