#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Lays its children out in cells of one size, filling rows (or columns) from a
// start corner; the number of columns or rows may be fixed. Main thread only.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { kUpperLeft = 0, kUpperRight = 1, kLowerLeft = 2, kLowerRight = 3 };
    enum class StartAxis { kHorizontal = 0, kVertical = 1 };
    enum class Constraint { kFlexible, kFixedColumnCount, kFixedRowCount };

    // --- settings
    [[nodiscard]] Corner GetStartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner);
    [[nodiscard]] StartAxis GetStartAxis() const { return m_StartAxis; }
    void SetStartAxis(StartAxis axis);
    [[nodiscard]] Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);
    [[nodiscard]] Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    [[nodiscard]] Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint);
    [[nodiscard]] int GetConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count);  // at least 1

    // --- layout
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::kUpperLeft;
    StartAxis m_StartAxis = StartAxis::kHorizontal;
    Vector2 m_CellSize{100.f, 100.f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::kFlexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
