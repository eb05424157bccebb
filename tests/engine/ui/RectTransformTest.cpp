/*
 * Checks how a rectangle's anchors, pivot, position and size delta turn into a local rectangle and
 * world corners, and how setting one of these values changes the others. The tests build small
 * parent and child trees and read results right after the setters, with no frame stepped. Most
 * parents are 400 x 200 with a central pivot, so their lower-left corner is at (-200, -100) in
 * their own space. World corners run from bottom-left through top-left and top-right to
 * bottom-right.
 */
#include "engine/ui/RectTransform.h"

#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using RectTransformTest = UITestFixture;

// Allows a small error, because positions pass through several float multiplications on their way
// to the world.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Inputs first, then the two results they should give. The rectangle is relative to the child's
// own pivot, while the local position is that pivot measured from the parent's.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;            // expected local rectangle
    Vector2 localPosition;  // expected pivot position in the parent
};

// Parent: 400 x 200 with its pivot in the middle, so its rectangle is (-200, -100, 400, 200).
const PlacementCase kPlacements[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
    {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
    {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}, {-190, -80, 380, 160}, {5, 0}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {-50, -50, 50, 50}, {190, 90}},
    {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {-200, -80, 400, 80}, {0, 100}},
};

// Bottom-left example: the anchor is at (-200, -100) and the anchored position adds (10, 20), so
// the pivot lands at (-190, -80). Through the parent's place and scale, the world corner is (1000
// - 380, 500 - 160) = (620, 340).
TEST_F(RectTransformTest, PlacesRectanglesByAnchorsPivotPositionAndSize) {
    RectTransform* parent = MakeRect("Parent", nullptr, {1000, 500}, {400, 200});
    // With a scale other than 1, a mix-up of local and world units changes the corners.
    parent->SetLocalScale({2, 2, 1});
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect("Child", parent, {}, {});
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);

        ExpectNear(child->GetRect(), c.rect);
        ExpectNear(child->GetLocalPosition(), Vector3(c.localPosition));
        // World corners: bottom-left, top-left, top-right, bottom-right, through the parent's scale 2.
        const auto corners = child->GetWorldCorners();
        // The child's pivot in the world. The corners below add the local rectangle to it, scaled
        // by the same 2.
        const Vector2 origin = Vector2{1000, 500} + c.localPosition * 2.f;
        ExpectNear(corners[0], Vector3(origin + Vector2{c.rect.xMin(), c.rect.yMin()} * 2.f));
        ExpectNear(corners[1], Vector3(origin + Vector2{c.rect.xMin(), c.rect.yMax()} * 2.f));
        ExpectNear(corners[2], Vector3(origin + Vector2{c.rect.xMax(), c.rect.yMax()} * 2.f));
        ExpectNear(corners[3], Vector3(origin + Vector2{c.rect.xMax(), c.rect.yMin()} * 2.f));
        // Removes the child at once, so the next case starts with a bare parent.
        Object::DestroyImmediate(child->GetGameObject());
    }
}

// Sets the two offsets one after the other, so the second call must not disturb the corner placed
// by the first. The off-centre pivot matters because position and size delta both have to change
// to keep that corner still.
TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform* parent = MakeRect("Parent", nullptr, {}, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {}, {});
    child->SetAnchors({0, 0}, {1, 1});
    child->SetPivot({0.25f, 0.75f});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->GetOffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->GetOffsetMax(), (Vector2{-30, -40}));
    // The maximum offset minus the minimum: -30 - 10 and -40 - 20.
    EXPECT_EQ(child->GetSizeDelta(), (Vector2{-40, -60}));
    // The size is 400 - 40 by 200 - 60, and the pivot lies a quarter across and three quarters up:
    // -0.25 x 360 = -90 and -0.75 x 140 = -105.
    ExpectNear(child->GetRect(), {-90, -105, 360, 140});
    // The lower-left corner sits 10, 20 inside the parent's lower-left corner.
    ExpectNear(child->GetWorldCorners()[0], {-190, -80, 0});
}

// Resizing the parent must reach two levels down, and the children's own anchored values must stay
// as they were set.
TEST_F(RectTransformTest, ChildrenFollowTheirParentsSize) {
    RectTransform* parent = MakeRect("Parent", nullptr, {}, {400, 200});
    RectTransform* stretched = MakeRect("Stretched", parent, {}, {-20, -20});
    stretched->SetAnchors({0, 0}, {1, 1});
    RectTransform* corner = MakeRect("Corner", parent, {-10, -10}, {40, 40});
    corner->SetAnchors({1, 1}, {1, 1});
    RectTransform* grandChild = MakeRect("GrandChild", stretched, {}, {});
    grandChild->SetAnchors({0, 0}, {1, 1});

    parent->SetSizeDelta({600, 300});

    // 600 - 20 by 300 - 20, centred on the pivot.
    ExpectNear(stretched->GetRect(), {-290, -140, 580, 280});
    // The parent's upper-right corner moves to (300, 150), and the child keeps its 10 of distance
    // on both axes.
    ExpectNear(corner->GetLocalPosition(), {290, 140, 0});
    ExpectNear(grandChild->GetRect(), {-290, -140, 580, 280});
    EXPECT_EQ(corner->GetAnchoredPosition(), (Vector2{-10, -10}));
}

// The anchored position is the local position minus the anchor: -150 + 200 = 50 and -50 + 100 =
// 50. Depth has no anchor, so z passes through unchanged, and setting the flat anchored position
// later leaves the 3 in place.
TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("Parent", nullptr, {}, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {}, {50, 50});
    child->SetAnchors({0, 0}, {0, 0});
    child->SetLocalPosition({-150, -50, 3});
    EXPECT_EQ(child->GetAnchoredPosition(), (Vector2{50, 50}));
    EXPECT_EQ(child->GetAnchoredPosition3D(), (Vector3{50, 50, 3}));
    child->SetAnchoredPosition({0, 0});
    ExpectNear(child->GetLocalPosition(), {-200, -100, 3});
}

// The flag given with the new parent picks what survives the move: true keeps the world corners
// and recomputes the anchored position, false keeps the anchored position and lets the rectangle
// jump.
TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredValues) {
    RectTransform* left = MakeRect("Left", nullptr, {-500, 0}, {400, 200});
    RectTransform* right = MakeRect("Right", nullptr, {500, 0}, {200, 100});

    RectTransform* keepWorld = MakeRect("KeepWorld", left, {}, {50, 50});
    keepWorld->SetAnchors({0, 0}, {0, 0});
    keepWorld->SetAnchoredPosition({30, 30});
    // Taken before the move, since afterwards the old place can no longer be read.
    const auto before = keepWorld->GetWorldCorners();
    keepWorld->SetParent(right, true);
    const auto after = keepWorld->GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    // The pivot is at world (-670, -70), and the new parent's lower-left corner at (400, -50). The
    // difference is (-1070, -20).
    EXPECT_EQ(keepWorld->GetAnchoredPosition(), (Vector2{-1070, -20}));

    RectTransform* keepAnchored = MakeRect("KeepAnchored", left, {}, {50, 50});
    keepAnchored->SetAnchors({0, 0}, {0, 0});
    keepAnchored->SetAnchoredPosition({30, 30});
    keepAnchored->SetParent(right, false);
    EXPECT_EQ(keepAnchored->GetAnchoredPosition(), (Vector2{30, 30}));
    // The new parent's centre, minus half its size, plus the anchored 30, minus half of the
    // child's 50.
    ExpectNear(keepAnchored->GetWorldCorners()[0], {500 - 100 + 30 - 25, -50 + 30 - 25, 0});
}

// An edge governs one axis: top sets the vertical place and height, right the horizontal place and
// width. The second call must therefore leave the result of the first alone. Two opposite corners
// are enough to fix the whole rectangle.
TEST_F(RectTransformTest, InsetFromAParentEdge) {
    RectTransform* parent = MakeRect("Parent", nullptr, {}, {400, 200});
    RectTransform* child = MakeRect("Child", parent, {}, {});
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::kTop, 10, 30);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::kRight, 20, 60);
    const auto corners = child->GetWorldCorners();
    ExpectNear(corners[1], {200 - 20 - 60, 100 - 10, 0});   // top-left
    ExpectNear(corners[3], {200 - 20, 100 - 10 - 30, 0});   // bottom-right
}

// The object starts with a plain transform, which is swapped for a rectangle. The object must then
// hand out the new transform, so one fetched before the swap should not be used after it.
TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsItsPlace) {
    RectTransform* parent = MakeRect("Parent", nullptr, {}, {400, 200});
    GameObject* go = GameObject::Create("Plain", parent);
    go->GetTransform()->SetLocalPosition({12, 34, 0});
    RectTransform* rect = RectTransform::Require(go);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(go->GetTransform(), rect);
    ExpectNear(rect->GetLocalPosition(), {12, 34, 0});
    // Equal to the local position, because the anchors start at the parent's centre, where its
    // pivot is too.
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{12, 34}));

    // A fresh object starts centred on its anchors, at anchored position 0.
    RectTransform* corner = RectTransform::From(GameObject::CreateWith<RectTransform>("Fresh", parent)->GetTransform());
    // Moving the anchors keeps the anchored position at 0, so the object itself goes to the
    // parent's lower-left corner.
    corner->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(corner->GetAnchoredPosition(), (Vector2{0, 0}));
    ExpectNear(corner->GetLocalPosition(), {-200, -100, 0});
}

}  // namespace
}  // namespace Engine::Testing
