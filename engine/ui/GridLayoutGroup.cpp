/*
 * Arranges children in equal cells. The two Calculate methods turn the child count and the
 * constraint into a number of columns and rows and report the space these need; the two Set
 * methods then apply the cells. The horizontal pass only sizes the children, and the vertical pass
 * places them on both axes. A flexible grid derives its row count from its current width, so the
 * horizontal layout has to be settled before the vertical input is calculated. Setters mark the
 * layout dirty only on a real change.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace

void GridLayoutGroup::SetStartCorner(Corner corner) {
    if (m_StartCorner == corner) return;
    m_StartCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis axis) {
    if (m_StartAxis == axis) return;
    m_StartAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (m_CellSize == size) return;
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (m_Spacing == spacing) return;
    m_Spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    if (m_Constraint == constraint) return;
    m_Constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Clamped before the comparison, so 0 counts as 1. The count is used as a divisor below and
    // must not reach zero.
    count = std::max(count, 1);
    if (m_ConstraintCount == count) return;
    m_ConstraintCount = count;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(GetRectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::kFixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::kFixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.33, so 3 columns. The small
        // subtraction keeps a float result just above a whole number from adding an empty column;
        // 6 in 3 rows still gives 2.
        minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / m_ConstraintCount - 0.001f);
    } else {
        minColumns = 1;
        // The preferred shape is roughly square: 10 children give a root of 3.16, so 4 columns,
        // while the minimum stays at a single column.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float padding = static_cast<float>(GetPadding().Horizontal());
    // Each column brings one spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                          padding + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(GetRectChildren().size());
    int minRows = 0;
    if (m_Constraint == Constraint::kFixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / m_ConstraintCount - 0.001f);
    } else if (m_Constraint == Constraint::kFixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        const float width = GetRect() ? GetRect()->GetRect().width : 0.f;
        // One spacing is added to the width because the last column needs none after it. A width
        // of 320 without padding, with cells of 100 and spacing 10, gives 330 / 110 = 3 columns,
        // so 7 children need 3 rows.
        const int cellCountX = std::max(
            1, FloorToInt((width - GetPadding().Horizontal() + m_Spacing.x + 0.001f) / (m_CellSize.x + m_Spacing.x)));
        minRows = CeilToInt(static_cast<float>(count) / cellCountX);
    }
    const float minSpace = static_cast<float>(GetPadding().Vertical()) + (m_CellSize.y + m_Spacing.y) * minRows - m_Spacing.y;
    // Minimum and preferred height are the same, since the number of rows is already decided.
    SetLayoutInputForAxis(minSpace, minSpace, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = GetRectChildren();
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            child->SetLayoutValues({0.f, 1.f}, {0.f, 1.f}, m_CellSize, child->GetAnchoredPosition());
        }
        return;
    }
    const Rect rect = GetRect() ? GetRect()->GetRect() : Rect{};
    const float width = rect.width;
    const float height = rect.height;
    const int count = static_cast<int>(children.size());
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_Constraint == Constraint::kFixedColumnCount) {
        cellCountX = m_ConstraintCount;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and one more for
        // the remainder. When all fit in one row, the count stays 1.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::kFixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // When cell plus spacing is zero or negative, cells take up no room along the axis, so the
        // count is unlimited and the division is avoided.
        cellCountX = m_CellSize.x + m_Spacing.x <= 0.f
                         ? INT_MAX
                         : std::max(1, FloorToInt((width - GetPadding().Horizontal() + m_Spacing.x + 0.001f) /
                                                  (m_CellSize.x + m_Spacing.x)));
        cellCountY = m_CellSize.y + m_Spacing.y <= 0.f
                         ? INT_MAX
                         : std::max(1, FloorToInt((height - GetPadding().Vertical() + m_Spacing.y + 0.001f) /
                                                  (m_CellSize.y + m_Spacing.y)));
    }
    // Splits the corner value into two bits, so the enum numbers matter: odd values start at the
    // right, values from 2 up start at the bottom. kLowerRight is 3 and gives 1 and 1.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    // Must come before the clamps below, whose upper bound would fall under their lower bound of 1
    // with no children.
    if (count == 0) return;
    if (m_StartAxis == StartAxis::kHorizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the block to the cells in use, so alignment works on the real content: 2 children
        // in a grid with room for 5 columns are aligned as a block 2 wide.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, CeilToInt(static_cast<float>(count) / cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, CeilToInt(static_cast<float>(count) / cellsPerMainAxis));
    }
    const Vector2 requiredSpace{actualCellCountX * m_CellSize.x + (actualCellCountX - 1) * m_Spacing.x,
                                actualCellCountY * m_CellSize.y + (actualCellCountY - 1) * m_Spacing.y};
    const Vector2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};
    for (int i = 0; i < count; ++i) {
        int positionX = 0;
        int positionY = 0;
        if (m_StartAxis == StartAxis::kHorizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1. When filling by columns
            // the roles swap, giving column 1 and row 2.
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the block in use: with 3 columns, column 2 becomes column 0
        // when starting at the right.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startOffset.x + (m_CellSize.x + m_Spacing.x) * positionX, m_CellSize.x);
        SetChildAlongAxis(child, 1, startOffset.y + (m_CellSize.y + m_Spacing.y) * positionY, m_CellSize.y);
    }
}

}  // namespace Engine
