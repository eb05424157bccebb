/*
 * Checks which part of a UIOverlayHole shows through, asked in two ways: point by point with
 * Contains, and row by row with TryGetRow. Both tests walk a table of cases whose holes come from
 * the same helpers, so they share one box spanning x 300 to 700 and y 400 to 600. The circle and
 * the rounded corners use a radius of 50 unless a row says otherwise. A change to that geometry
 * shifts the expected numbers in both tables.
 */
#include "engine/ui/UIOverlayHole.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

// A hole at (500, 500) whose box reaches 200 across and 100 up from its centre.
UIOverlayHole Hole(UIHoleShape shape, float radius = 0.f) {
    UIOverlayHole hole;
    hole.shape = shape;
    hole.centre = {500.f, 500.f};
    hole.halfSize = {200.f, 100.f};
    hole.cornerRadius = radius;
    return hole;
}

// Takes the hole by value, so it can wrap a Hole(...) call inside a table row. The limit reads as
// x, y, width and height: {400, 0, 250, 1000} spans x 400 to 650.
UIOverlayHole Limited(UIOverlayHole hole, Rect limit) {
    hole.isLimited = true;
    hole.limit = limit;
    return hole;
}

TEST(UIOverlayHoleTest, PointsInsideTheShapeShowThrough) {
    // In the rounded cases the corner's arc is centred at (650, 550), 50 in from both sides. The
    // point (690, 590) lies about 56.6 from it and is cut off, while (660, 560) lies about 14 away
    // and shows.
    const struct {
        const char* what;
        UIOverlayHole hole;
        Vector2 point;
        bool isInside;
    } cases[] = {
        {"box: inside its corner", Hole(UIHoleShape::kSquare), {690, 590}, true},
        {"box: past its side", Hole(UIHoleShape::kSquare), {710, 500}, false},
        {"box: past its top", Hole(UIHoleShape::kSquare), {500, 610}, false},
        {"circle: inside", Hole(UIHoleShape::kCircle, 50.f), {530, 530}, true},
        {"circle: inside the box but outside the circle", Hole(UIHoleShape::kCircle, 50.f), {540, 540}, false},
        {"rounded: in the corner's cut", Hole(UIHoleShape::kRounded, 50.f), {690, 590}, false},
        {"rounded: inside the corner's arc", Hole(UIHoleShape::kRounded, 50.f), {660, 560}, true},
        {"rounded: along its side", Hole(UIHoleShape::kRounded, 50.f), {695, 500}, true},
        {"rounded: a radius past the box is held to it", Hole(UIHoleShape::kRounded, 500.f), {500, 595}, true},
        {"closed: nothing shows", Hole(UIHoleShape::kNone), {500, 500}, false},
        {"limited: inside the limit", Limited(Hole(UIHoleShape::kSquare), {400, 0, 250, 1000}), {640, 500}, true},
        {"limited: outside the limit", Limited(Hole(UIHoleShape::kSquare), {400, 0, 250, 1000}), {660, 500}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.hole.Contains(c.point), c.isInside);
    }
}

TEST(UIOverlayHoleTest, ARowCrossesWhatShowsInOneStretch) {
    // Arc rows follow from Pythagoras. For the circle at y 530, sqrt(50² - 30²) = 40 gives 460 to
    // 540. For the rounded box at y 590, 40 above the arc centres, sqrt(50² - 40²) = 30 widens the
    // 350 to 650 core to 320 to 680.
    const struct {
        const char* what;
        UIOverlayHole hole;
        float y;
        bool isCrossed;
        float x0, x1;
    } cases[] = {
        {"box: through its middle", Hole(UIHoleShape::kSquare), 500.f, true, 300.f, 700.f},
        {"box: just inside its top", Hole(UIHoleShape::kSquare), 599.5f, true, 300.f, 700.f},
        {"box: on its top edge", Hole(UIHoleShape::kSquare), 600.f, false, 0.f, 0.f},
        {"circle: through its centre", Hole(UIHoleShape::kCircle, 50.f), 500.f, true, 450.f, 550.f},
        {"circle: 30 above its centre", Hole(UIHoleShape::kCircle, 50.f), 530.f, true, 460.f, 540.f},
        {"circle: above it", Hole(UIHoleShape::kCircle, 50.f), 551.f, false, 0.f, 0.f},
        {"rounded: between its corners", Hole(UIHoleShape::kRounded, 50.f), 540.f, true, 300.f, 700.f},
        {"rounded: through its corners' arcs", Hole(UIHoleShape::kRounded, 50.f), 590.f, true, 320.f, 680.f},
        {"rounded: a radius past the box is held to it", Hole(UIHoleShape::kRounded, 500.f), 500.f, true, 300.f, 700.f},
        {"limited: cut at the sides", Limited(Hole(UIHoleShape::kSquare), {400, 0, 250, 1000}), 500.f, true, 400.f,
         650.f},
        {"limited: a row outside the limit", Limited(Hole(UIHoleShape::kSquare), {0, 520, 1000, 500}), 510.f, false,
         0.f, 0.f},
        {"limited: no part left across", Limited(Hole(UIHoleShape::kSquare), {800, 0, 100, 1000}), 500.f, false, 0.f,
         0.f},
        {"closed", Hole(UIHoleShape::kNone), 500.f, false, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No crossed row expects -1, so a call that returns true without writing both ends fails
        // the comparison.
        float x0 = -1.f, x1 = -1.f;
        ASSERT_EQ(c.hole.TryGetRow(c.y, x0, x1), c.isCrossed);
        // Rows that miss the hole carry 0 as filler for the ends, so nothing is compared for them.
        if (!c.isCrossed) continue;
        EXPECT_NEAR(x0, c.x0, 0.01f);
        EXPECT_NEAR(x1, c.x1, 0.01f);
    }
}

}  // namespace
}  // namespace Engine::Testing
