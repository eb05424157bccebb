/*
 * These tests build fill fans for bars, dials and corner fans and check them as plain geometry,
 * with no renderer. Build returns a hub point followed by rim points in a unit square with y
 * pointing up. The table test measures a fan's area, then asks whether one point lies inside it
 * and another outside. The area catches a wrong amount and the two points catch a wrong side or
 * direction, which area alone would miss.
 */
#include "engine/backend/sdl/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Method = Image::FillMethod;

// Gives twice the signed area of triangle abc: positive when the corners run counter-clockwise
// with y up, zero when they lie on one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Area covered by the fan's triangles (hub, p[i], p[i + 1]).
float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.f;
    // The absolute value makes winding irrelevant, so clockwise and counter-clockwise fans measure
    // alike. Writing i + 1 < size() also keeps an empty fan from wrapping the unsigned count.
    for (size_t i = 1; i + 1 < fan.size(); ++i) area += std::fabs(Cross(fan[0], fan[i], fan[i + 1])) * 0.5f;
    return area;
}

// A point is in a triangle when its three cross products do not mix signs. Zeros count for neither
// sign, so a point on an edge is inside.
bool FanContains(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const float d1 = Cross(fan[0], fan[i], p), d2 = Cross(fan[i], fan[i + 1], p), d3 = Cross(fan[i + 1], fan[0], p);
        const bool hasNegative = d1 < 0.f || d2 < 0.f || d3 < 0.f;
        const bool hasPositive = d1 > 0.f || d2 > 0.f || d3 > 0.f;
        if (!(hasNegative && hasPositive)) return true;
    }
    return false;
}

// The area is a share of the unit square, so it equals the amount clamped to 1: an amount of 3
// must give 1.
struct Case {
    const char* what;
    Method method;
    int origin;
    float amount;
    bool isClockwise;
    float area;
    Vector2 inside;
    Vector2 outside;
};

const Case kCases[] = {
    {"bar from the left", Method::kHorizontal, 0, 0.3f, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
    {"bar from the right", Method::kHorizontal, 1, 0.3f, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
    {"bar from the top", Method::kVertical, 1, 0.5f, true, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
    {"bar from the bottom", Method::kVertical, 0, 0.25f, true, 0.25f, {0.5f, 0.1f}, {0.5f, 0.4f}},
    {"dial from the bottom, clockwise: the lower left", Method::kRadial360, 0, 0.25f, true, 0.25f, {0.25f, 0.25f},
     {0.75f, 0.25f}},
    {"dial from the top, clockwise: the upper right", Method::kRadial360, 2, 0.25f, true, 0.25f, {0.75f, 0.75f},
     {0.25f, 0.75f}},
    {"dial from the top, counter-clockwise: the upper left", Method::kRadial360, 2, 0.25f, false, 0.25f,
     {0.25f, 0.75f}, {0.75f, 0.75f}},
    {"half a dial from the bottom: the left half", Method::kRadial360, 0, 0.5f, true, 0.5f, {0.2f, 0.8f},
     {0.8f, 0.2f}},
    {"three quarters from the right", Method::kRadial360, 1, 0.75f, true, 0.75f, {0.5f, 0.1f}, {0.8f, 0.6f}},
    {"a full dial covers everything", Method::kRadial360, 3, 1.f, true, 1.f, {0.01f, 0.01f}, {2.f, 2.f}},
    {"corner fan from the bottom-left, half", Method::kRadial90, 0, 0.5f, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    {"corner fan from the top-right, counter-clockwise", Method::kRadial90, 2, 0.5f, false, 0.5f, {0.2f, 0.8f},
     {0.8f, 0.2f}},
    {"half fan from the bottom edge", Method::kRadial180, 0, 0.5f, true, 0.5f, {0.25f, 0.3f}, {0.75f, 0.3f}},
    {"half fan from the left edge", Method::kRadial180, 1, 0.5f, true, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
    {"an amount above 1 fills it all", Method::kHorizontal, 0, 3.f, true, 1.f, {0.99f, 0.5f}, {1.5f, 0.5f}},
};

TEST(FillGeometry, FansCoverTheFilledPartOfTheRectangle) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vector2> fan = FillGeometry::Build(c.method, c.origin, c.amount, c.isClockwise);
        ASSERT_GE(fan.size(), 3u);
        EXPECT_NEAR(FanArea(fan), c.area, 1e-4f);
        EXPECT_TRUE(FanContains(fan, c.inside));
        EXPECT_FALSE(FanContains(fan, c.outside));
        // Rays of a dial have to stop at the rectangle's border, so no fan point may leave the
        // unit square.
        for (Vector2 p : fan) {
            EXPECT_TRUE(p.x >= 0.f && p.x <= 1.f && p.y >= 0.f && p.y <= 1.f) << p.x << ", " << p.y;
        }
    }
}

TEST(FillGeometry, NothingShowsAtZero) {
    for (Method method : {Method::kHorizontal, Method::kVertical, Method::kRadial90, Method::kRadial180, Method::kRadial360}) {
        SCOPED_TRACE(static_cast<int>(method));
        EXPECT_TRUE(FillGeometry::Build(method, 0, 0.f, true).empty());
        // NaN fails every ordered comparison, so it could slip past a plain test for amounts at or
        // below zero.
        EXPECT_TRUE(FillGeometry::Build(method, 0, std::nanf(""), true).empty());
    }
}

}  // namespace
}  // namespace Engine
