/*
 * Checks rows and columns of children: where they land, what size the group reports, and when the
 * layout is redone. A shared builder turns a table row into a group with three children, and its
 * first row also serves the tests on reported size and on children that change. Expected boxes are
 * measured from the parent's top-left corner with y growing downwards. Layout is read after a
 * stepped frame, or after a forced rebuild in the test of the reported size.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/LayoutTestHelpers.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Engine::Testing {
namespace {

using LayoutGroupTest = UITestFixture;

// One set of group switches and the boxes they should give. The boxes are in child order, so in
// the reversed case child 0 has the lowest box, at 190.
struct GroupCase {
    const char* name;
    bool isVertical;
    bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
    TextAnchor alignment;
    std::array<Box, 3> expected;
};

// Group 300 x 600 (vertical) or 600 x 300 (horizontal), padding left/right 10 and
// top/bottom 20, spacing 10. Children prefer 100 x {50, 100, 50} (vertical) or
// {50, 100, 50} x 40 (horizontal); their own size delta is 30 x 30.
const GroupCase kGroups[] = {
    {"vertical, sized, packed at the top-left", true, true, true, false, false, false, TextAnchor::kUpperLeft,
     {{{10, 20, 100, 50}, {10, 80, 100, 100}, {10, 190, 100, 50}}}},
    {"vertical, centred", true, true, true, false, false, false, TextAnchor::kMiddleCenter,
     {{{100, 190, 100, 50}, {100, 250, 100, 100}, {100, 360, 100, 50}}}},
    {"vertical, expanding shares the free height", true, true, true, false, true, false, TextAnchor::kUpperLeft,
     {{{10, 20, 100, 50 + 340.f / 3}, {10, 30 + 50 + 340.f / 3, 100, 100 + 340.f / 3},
       {10, 40 + 150 + 680.f / 3, 100, 50 + 340.f / 3}}}},
    {"vertical, expanding width fills the inner width", true, true, true, true, false, false, TextAnchor::kUpperLeft,
     {{{10, 20, 280, 50}, {10, 80, 280, 100}, {10, 190, 280, 50}}}},
    {"vertical, children keep their own size", true, false, false, false, false, false, TextAnchor::kUpperLeft,
     {{{10, 20, 30, 30}, {10, 60, 30, 30}, {10, 100, 30, 30}}}},
    {"vertical, reversed", true, true, true, false, false, true, TextAnchor::kUpperLeft,
     {{{10, 190, 100, 50}, {10, 80, 100, 100}, {10, 20, 100, 50}}}},
    {"horizontal, sized, packed at the top-left", false, true, true, false, false, false, TextAnchor::kUpperLeft,
     {{{10, 20, 50, 40}, {70, 20, 100, 40}, {180, 20, 50, 40}}}},
    {"horizontal, bottom-right", false, true, true, false, false, false, TextAnchor::kLowerRight,
     {{{370, 240, 50, 40}, {430, 240, 100, 40}, {540, 240, 50, 40}}}},
};

// Builds the group a case describes and appends its three children to the vector. Callers pass an
// empty vector, because they read the children back by index 0 to 2. Nothing is laid out here: the
// caller must step a frame or force a rebuild before checking boxes.
HorizontalOrVerticalLayoutGroup* MakeGroup(const GroupCase& c, std::vector<RectTransform*>& children) {
    RectTransform* rect = UITestFixture::MakeRect("Group", nullptr, {}, c.isVertical ? Vector2{300, 600} : Vector2{600, 300});
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (c.isVertical) {
        group = rect->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    } else {
        group = rect->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    }
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(10);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildControlHeight(c.controlHeight);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    group->SetReverseArrangement(c.reverse);
    group->SetChildAlignment(c.alignment);
    // The middle child is twice as long as its neighbours, so a wrong order or a wrong running
    // offset changes the boxes.
    const float lengths[] = {50, 100, 50};
    for (int i = 0; i < 3; ++i) {
        // The 30 x 30 size matches none of the preferred sizes, which shows whether the group or
        // the child decided the final size.
        RectTransform* child = UITestFixture::MakeRect("Child" + std::to_string(i), rect, {}, {30, 30});
        auto* element = child->GetGameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(c.isVertical ? 100 : lengths[i]);
        // The lengths run along the group's main axis, and the other axis gets a constant, 100
        // wide or 40 high.
        element->SetPreferredHeight(c.isVertical ? lengths[i] : 40);
        children.push_back(child);
    }
    return group;
}

// Centred column: the children and two gaps take 220 of the inner 560, so the first top is 20 +
// (560 - 220) / 2 = 190. With expanding height the same free 340 is split in three and added to
// the children's heights instead. In the bottom-right row the first x is 600 - 10 - 220 = 370.
TEST_F(LayoutGroupTest, PlacesChildrenInARowOrColumn) {
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that no pointer to a child outlives the reset at the end of
        // the pass.
        std::vector<RectTransform*> children;
        MakeGroup(c, children);
        Step();  // layout runs at the end of the frame
        for (int i = 0; i < 3; ++i) ExpectBox(children[i], c.expected[i]);
        World::Get().Reset();
    }
}

// A fitter on the group itself turns the reported preferred height into the real height, so the
// 600 it was built with shrinks to 260.
TEST_F(LayoutGroupTest, ReportsItsSizeToTheLayoutAbove) {
    std::vector<RectTransform*> children;
    HorizontalOrVerticalLayoutGroup* group = MakeGroup(kGroups[0], children);
    auto* fitter = group->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
    // Runs the layout at once, so no frame is stepped before the values are read.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::From(group->GetTransform()));
    // Children 50 + 100 + 50, two gaps of 10 and padding 20 + 20.
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 260.f);
    // The children set no minimum height, which leaves the two gaps and the padding: 20 + 40.
    EXPECT_FLOAT_EQ(group->GetMinHeight(), 60.f);
    EXPECT_FLOAT_EQ(RectTransform::From(group->GetTransform())->GetRect().height, 260.f);
    ExpectBox(children[2], {10, 190, 100, 50});
}

// Makes its changes one after another on the same group, so the expected boxes build on the
// earlier steps. None of them asks for a rebuild: the change alone must bring one about by the
// next step.
TEST_F(LayoutGroupTest, ChildrenComingGoingAndSwitchingRelayoutByTheEndOfTheFrame) {
    std::vector<RectTransform*> children;
    HorizontalOrVerticalLayoutGroup* group = MakeGroup(kGroups[0], children);
    Step();
    children[0]->GetGameObject()->SetActive(false);
    Step();
    // The inactive child gives up both its height and its gap: child 1 moves up to the padding at
    // 20, and child 2 follows at 20 + 100 + 10.
    ExpectBox(children[1], {10, 20, 100, 100});
    ExpectBox(children[2], {10, 130, 100, 50});

    children[2]->GetGameObject()->AddComponent<LayoutElement>();  // a second element changes nothing
    // Child 1 stays active but no longer takes part, so child 2 becomes the first one placed.
    children[1]->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    ExpectBox(children[2], {10, 20, 100, 50});

    RectTransform* added = MakeRect("Added", RectTransform::From(group->GetTransform()), {}, {30, 30});
    added->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(70);
    Step();
    // Placed below child 2 at 20 + 50 + 10. The group controls the width and the element gives no
    // preferred one, so the width drops from 30 to 0.
    ExpectBox(added, {10, 80, 0, 70});
}

// Rows and icons start at 0 x 0, so their expected sizes can come from the layout alone. Row
// widths must be known before the list can size the rows, and the rows get their final size before
// the icons are checked.
TEST_F(LayoutGroupTest, NestedGroupsSizeFromTheLeavesUp) {
    // A vertical list of rows; each row lays two icons out and reports its width and height.
    RectTransform* list = MakeRect("List", nullptr, {}, {500, 500});
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(5);
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = MakeRect("Row" + std::to_string(r), list, {}, {0, 0});
        auto* line = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetChildForceExpandWidth(false);
        line->SetChildForceExpandHeight(false);
        line->SetSpacing(4);
        for (int i = 0; i < 2; ++i) {
            RectTransform* icon = MakeRect("Icon", row, {}, {0, 0});
            auto* element = icon->GetGameObject()->AddComponent<LayoutElement>();
            // The icons of the second row are 70 wide instead of 60, so the two rows must report
            // different widths.
            element->SetPreferredWidth(60.f + 10.f * r);
            element->SetPreferredHeight(40);
        }
        rows.push_back(row);
    }
    Step();
    // Two icons of 60 and a gap of 4 give 124.
    ExpectBox(rows[0], {0, 0, 124, 40});
    // Starts below the first row's 40 and the list's gap of 5, and is 70 + 4 + 70 wide.
    ExpectBox(rows[1], {0, 45, 144, 40});
    ExpectBox(RectTransform::From(rows[1]->GetChild(1)), {74, 0, 70, 40});
}

}  // namespace
}  // namespace Engine::Testing
