/*
 * Checks where a grid puts its cells and how large it says it must be. The table drives one test
 * that builds a fresh grid per row, steps a frame so the layout runs, and compares the cells with
 * hand-worked boxes. The second test reads the preferred size instead. Both need the step between
 * setting up and checking.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "tests/engine/ui/LayoutTestHelpers.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Engine::Testing {
namespace {

using GridLayoutGroupTest = UITestFixture;
using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
using StartAxis = GridLayoutGroup::StartAxis;

// The expected entries follow the order in which the cells are created, not their place on screen,
// so a change of corner or axis shows up as a reordered list.
struct GridCase {
    const char* name;
    Constraint constraint;
    int count;
    Corner corner;
    StartAxis axis;
    TextAnchor alignment;
    std::array<Vector2, 5> expected;  // top-left of each cell from the grid's top-left
};

// A 500 x 500 grid of five 100 x 100 cells with 10 between them.
const GridCase kGrids[] = {
    {"flexible: as many columns as fit", Constraint::kFlexible, 0, Corner::kUpperLeft, StartAxis::kHorizontal,
     TextAnchor::kUpperLeft, {{{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 110}}}},
    {"two columns", Constraint::kFixedColumnCount, 2, Corner::kUpperLeft, StartAxis::kHorizontal,
     TextAnchor::kUpperLeft, {{{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}}},
    {"two rows", Constraint::kFixedRowCount, 2, Corner::kUpperLeft, StartAxis::kHorizontal, TextAnchor::kUpperLeft,
     {{{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}}},
    {"two columns from the upper right", Constraint::kFixedColumnCount, 2, Corner::kUpperRight,
     StartAxis::kHorizontal, TextAnchor::kUpperLeft, {{{110, 0}, {0, 0}, {110, 110}, {0, 110}, {110, 220}}}},
    {"two columns filled column by column", Constraint::kFixedColumnCount, 2, Corner::kUpperLeft,
     StartAxis::kVertical, TextAnchor::kUpperLeft, {{{0, 0}, {0, 110}, {0, 220}, {110, 0}, {110, 110}}}},
    {"two columns centred", Constraint::kFixedColumnCount, 2, Corner::kUpperLeft, StartAxis::kHorizontal,
     TextAnchor::kMiddleCenter, {{{145, 90}, {255, 90}, {145, 200}, {255, 200}, {145, 310}}}},
};

// Centred example: two columns and three rows take 210 x 320, so the first cell starts at (500 -
// 210) / 2 = 145 and (500 - 320) / 2 = 90. In the flexible case four columns need 430, while five
// would need 540 and overflow the 500.
TEST_F(GridLayoutGroupTest, PlacesCellsByConstraintCornerAxisAndAlignment) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeRect("Grid", nullptr, {}, {500, 500});
        auto* grid = rect->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        // A count of 0 leaves the component's own count untouched.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> cells;
        // The 7 x 7 size differs from the cell size, so a cell the grid failed to resize would
        // fail the check.
        for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), rect, {}, {7, 7}));
        Step();
        for (int i = 0; i < 5; ++i) ExpectBox(cells[i], {c.expected[i].x, c.expected[i].y, 100, 100});
        // The next row starts from an empty world, without this grid.
        World::Get().Reset();
    }
}

TEST_F(GridLayoutGroupTest, ReportsTheRowsItNeeds) {
    RectTransform* rect = MakeRect("Grid", nullptr, {}, {500, 500});
    auto* grid = rect->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({5, 5, 8, 12});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(Constraint::kFixedColumnCount);
    grid->SetConstraintCount(3);
    // Seven cells in three columns fill two rows and start a third.
    for (int i = 0; i < 7; ++i) MakeRect("Cell", rect, {}, {});
    Step();
    // Three rows of 100 with two gaps and the padding.
    EXPECT_FLOAT_EQ(grid->GetPreferredHeight(), 8 + 12 + 3 * 100 + 2 * 10);
    // The different paddings on the two axes, 10 across and 20 down, would expose a swap of width
    // and height.
    EXPECT_FLOAT_EQ(grid->GetPreferredWidth(), 5 + 5 + 3 * 100 + 2 * 10);
}

}  // namespace
}  // namespace Engine::Testing
