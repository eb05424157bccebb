/*
 * Checks points on quadratic and cubic Bezier curves against values worked out by hand, then
 * checks the sampling functions against the single-point ones. Sampling splits a curve into equal
 * steps of t and returns one point per segment, either as a new array or by filling a span from
 * the caller. All tests share four control points: the quadratic curve uses the first three, the
 * cubic one all four.
 */
#include "framework/core/BezierUtils.h"

#include <gtest/gtest.h>

using Engine::Vector3;
using Halvern::BezierUtils;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The first point is the origin, so it adds nothing to the weighted sums and the expected values
// come from the other points alone.
const Vector3 kP0{0.f, 0.f, 0.f};
const Vector3 kP1{1.f, 2.f, 0.f};
const Vector3 kP2{3.f, 0.f, 1.f};
const Vector3 kP3{4.f, -2.f, 2.f};

}  // namespace

TEST(BezierUtilsTest, QuadraticPoints) {
    struct Case { float t; Vector3 expected; };
    // For t = 0.25 the weights are 9/16, 6/16 and 1/16, so x = 0.375 * 1 + 0.0625 * 3 = 0.5625.
    const Case cases[] = {
        {0.0f, kP0},
        {0.5f, {1.25f, 1.0f, 0.25f}},  // p0/4 + p1/2 + p2/4
        {1.0f, kP2},
        {0.25f, {0.5625f, 0.75f, 0.0625f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(BezierUtils::Calculate2OrderPoint(c.t, kP0, kP1, kP2), c.expected);
    }
    // The end points are compared with == and not with the tolerance used above, because callers
    // should land on the control point itself.
    EXPECT_EQ(BezierUtils::Calculate2OrderPoint(1.0f, kP0, kP1, kP2), kP2);
    EXPECT_EQ(BezierUtils::Calculate2OrderPoint(0.0f, kP0, kP1, kP2), kP0);
}

TEST(BezierUtilsTest, CubicPoints) {
    struct Case { float t; Vector3 expected; };
    // At t = 0.5, x = (3 + 9 + 4) / 8 = 2, y = (6 + 0 - 2) / 8 = 0.5 and z = (3 + 2) / 8 = 0.625.
    const Case cases[] = {
        {0.0f, kP0},
        {0.5f, {2.0f, 0.5f, 0.625f}},  // (p0 + 3 p1 + 3 p2 + p3) / 8
        {1.0f, kP3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(BezierUtils::Calculate3OrderPoint(c.t, kP0, kP1, kP2, kP3), c.expected);
    }
    EXPECT_EQ(BezierUtils::Calculate3OrderPoint(1.0f, kP0, kP1, kP2, kP3), kP3);
}

TEST(BezierUtilsTest, SampledCurvesLeaveOutTheStartAndEndOnTheLastPoint) {
    const auto quad = BezierUtils::Get2OrderPoints(4, kP0, kP1, kP2);
    ASSERT_EQ(quad.size(), 4u);
    // Point i lies at t = (i + 1) / 4: t = 0 is left out, so the number of points equals the
    // number of segments.
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(quad[i], BezierUtils::Calculate2OrderPoint(ts[i], kP0, kP1, kP2));
    }
    EXPECT_EQ(quad.back(), kP2);

    const auto cubic = BezierUtils::Get3OrderPoints(2, kP0, kP1, kP2, kP3);
    ASSERT_EQ(cubic.size(), 2u);
    ExpectNear(cubic[0], {2.0f, 0.5f, 0.625f});
    EXPECT_EQ(cubic[1], kP3);

    // The filling form uses the array's length as the segment count.
    Vector3 filled[4];
    BezierUtils::Get2OrderPoints(std::span<Vector3>(filled), kP0, kP1, kP2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(filled[i], quad[i]);
    Vector3 filledCubic[2];
    BezierUtils::Get3OrderPoints(std::span<Vector3>(filledCubic), kP0, kP1, kP2, kP3);
    EXPECT_EQ(filledCubic[1], kP3);
}

TEST(BezierUtilsTest, NoSegmentsGiveNoPoints) {
    // A negative count behaves like zero and gives an empty result.
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(BezierUtils::Get2OrderPoints(count, kP0, kP1, kP2).empty());
        EXPECT_TRUE(BezierUtils::Get3OrderPoints(count, kP0, kP1, kP2, kP3).empty());
    }
    // An empty span leaves nothing to compare; the call only has to return.
    BezierUtils::Get2OrderPoints(std::span<Vector3>(), kP0, kP1, kP2);
}
