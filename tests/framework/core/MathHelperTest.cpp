/*
 * Checks vector angles in degrees and the mapping from an angle to a direction code.
 */
#include "framework/core/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>

using Halvern::MathHelper;

TEST(MathHelperTest, AnglesInDegrees) {
    EXPECT_NEAR(MathHelper::AngleOfVector({1.f, 1.f}), 45.f, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleOfVector({-1.f, 0.f}), 180.f, 1e-4f);
    // Measured from the first point to the second: (0, -3) points straight down.
    EXPECT_NEAR(MathHelper::AngleFrom2Position({1.f, 1.f}, {1.f, -2.f}), -90.f, 1e-4f);
}

TEST(MathHelperTest, DirectionCodesAtTheirBounds) {
    struct Case { float angle; int dir; };
    // Each bound belongs to the sector nearer zero: 30 gives 4, 30.01 gives 5. NaN ends up with 3.
    const Case cases[] = {
        {-45.f, 4}, {0.f, 4}, {30.f, 4}, {30.01f, 5}, {90.f, 5}, {90.01f, 6}, {150.f, 6}, {150.01f, 3},
        {180.f, 3}, {-45.01f, 7}, {-90.f, 7}, {-90.01f, 8}, {-135.f, 8}, {-135.01f, 3}, {-180.f, 3},
        {std::nanf(""), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(MathHelper::Angle2AnimDir(c.angle), c.dir);
    }
}
