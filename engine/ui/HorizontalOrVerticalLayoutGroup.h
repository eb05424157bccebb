#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in one row or one column, with spacing between them. With child size
// control the group sizes its children from their layout wishes (minimum, then
// preferred, then flexible shares of the free space); without it they keep their
// own size. Force-expand makes every child flexible. Main thread only.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // --- settings
    [[nodiscard]] float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    [[nodiscard]] bool GetChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool isExpanding);
    [[nodiscard]] bool GetChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool isExpanding);
    [[nodiscard]] bool GetChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool isControlling);
    [[nodiscard]] bool GetChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool isControlling);
    [[nodiscard]] bool GetChildScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool isScaling);
    [[nodiscard]] bool GetChildScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool isScaling);
    [[nodiscard]] bool GetReverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool isReversed);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // Totals along the axis; isVertical tells which axis the children line up on.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_Spacing = 0.f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;
};

}  // namespace Engine
