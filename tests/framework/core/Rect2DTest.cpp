/*
 * Checks a rectangle given as centre and size: the edges lie half a size either side of the centre
 * and follow later setter calls, and the border counts as inside.
 */
#include "framework/core/Rect2D.h"

#include <gtest/gtest.h>

using Halvern::Rect2D;

TEST(Rect2DTest, EdgesFollowCentreAndSize) {
    Rect2D rect(10.f, 20.f, 4.f, 6.f);
    // Width 4 gives 10 - 2 and 10 + 2; height 6 gives 20 - 3 and 20 + 3.
    EXPECT_EQ(rect.xMin(), 8.f);
    EXPECT_EQ(rect.xMax(), 12.f);
    EXPECT_EQ(rect.yMin(), 17.f);
    EXPECT_EQ(rect.yMax(), 23.f);
    rect.SetX(0.f);
    rect.SetHeight(2.f);
    EXPECT_EQ(rect.xMin(), -2.f);
    EXPECT_EQ(rect.yMax(), 21.f);
    rect.SetY(0.f);
    rect.SetWidth(10.f);
    EXPECT_EQ(rect.xMax(), 5.f);
    EXPECT_EQ(rect.yMin(), -1.f);
}

TEST(Rect2DTest, ContainsItsEdges) {
    const Rect2D rect(0.f, 0.f, 2.f, 2.f);
    struct Case { float x; float y; bool inside; };
    const Case cases[] = {{0.f, 0.f, true}, {1.f, 1.f, true}, {-1.f, -1.f, true}, {1.01f, 0.f, false}, {0.f, -1.01f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(rect.IsInRect(c.x, c.y), c.inside);
    }
}
