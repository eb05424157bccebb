/*
 * Lays out children in a single line for both row and column groups; isVertical tells which one is
 * meant. CalcAlongAxis sums child sizes along the line, or takes the largest across it, and stores
 * minimum, preferred and flexible totals. SetChildrenAlongAxis later compares the group's real
 * size with those totals and places each child, so the totals for an axis must be calculated
 * before that axis is set. Both get their child sizes from GetChildSizes with the same flags,
 * which keeps measuring and placing in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace Engine {
namespace {

float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisValue(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

// Clamp that lets the lower bound win when the bounds cross (a child whose minimum
// exceeds the room it is given keeps its minimum).
float ClampLowFirst(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (m_Spacing == spacing) return;
    m_Spacing = spacing;
    SetDirty();
}

// Generates one setter per flag. Setting the value a flag already has returns early and leaves the
// layout clean.
#define FM_LAYOUT_FLAG_SETTER(Name, Member)                        \
    void HorizontalOrVerticalLayoutGroup::Set##Name(bool value) { \
        if (Member == value) return;                               \
        Member = value;                                            \
        SetDirty();                                                \
    }
FM_LAYOUT_FLAG_SETTER(ChildForceExpandWidth, m_ChildForceExpandWidth)
FM_LAYOUT_FLAG_SETTER(ChildForceExpandHeight, m_ChildForceExpandHeight)
FM_LAYOUT_FLAG_SETTER(ChildControlWidth, m_ChildControlWidth)
FM_LAYOUT_FLAG_SETTER(ChildControlHeight, m_ChildControlHeight)
FM_LAYOUT_FLAG_SETTER(ChildScaleWidth, m_ChildScaleWidth)
FM_LAYOUT_FLAG_SETTER(ChildScaleHeight, m_ChildScaleHeight)
FM_LAYOUT_FLAG_SETTER(ReverseArrangement, m_ReverseArrangement)
#undef FM_LAYOUT_FLAG_SETTER

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group does not control counts with its current size as both minimum
    // and preferred, so room is planned around it.
    if (!controlSize) {
        min = AxisValue(child->GetSizeDelta(), axis);
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion guarantees a share of at least 1 but does not lower a larger one: 0 becomes
    // 1, 3 stays 3. It also applies to uncontrolled children, whose cell grows while their own
    // size stays.
    if (childForceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = GetPadding();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.f;
    // True when the axis runs across the line of children. A vertical group gives true for axis 0
    // (width) and false for axis 1 (height); a horizontal group gives the opposite.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const std::vector<RectTransform*>& children = GetRectChildren();
    for (const RectTransform* child : children) {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        GetChildSizes(child, axis, controlSize, childForceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = AxisValue(child->GetLocalScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            // Across the line the children share the same room, so the largest one decides instead
            // of the sum.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, one too many. Three children of 50 with spacing
    // 10 and padding 20 give 20 + 180 - 10 = 190. Without children there is nothing to take back
    // and the total stays at the padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // A child may report a minimum above its preferred size; the group's preferred total must
    // still not fall below its minimum, as the interpolation in SetChildrenAlongAxis relies on
    // that order.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = GetRect();
    if (!own) return;
    const RectOffset padding = GetPadding();
    const float size = AxisValue(own->GetRect().size(), axis);
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool childForceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const std::vector<RectTransform*>& children = GetRectChildren();
    const int count = static_cast<int>(children.size());
    // Reversal only changes the walking order. Three children are visited as 2, 1, 0 and the loop
    // stops at -1; with no children start equals end in both directions.
    const int start = m_ReverseArrangement ? count - 1 : 0;
    const int end = m_ReverseArrangement ? -1 : count;
    const int step = m_ReverseArrangement ? -1 : 1;

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (int i = start; i != end; i += step) {
            RectTransform* child = children[static_cast<size_t>(i)];
            float min = 0.f, preferred = 0.f, flexible = 0.f;
            GetChildSizes(child, axis, controlSize, childForceExpand, min, preferred, flexible);
            const float scale = useScale ? AxisValue(child->GetLocalScale(), axis) : 1.f;
            // A flexible child fills the inner size, others stop at their preferred size. With 200
            // inside, a minimum of 50 and a preferred 120, the result is 200 if flexible and 120
            // if not; with only 30 inside it is 50 and sticks out.
            const float requiredSpace = ClampLowFirst(innerSize, min, flexible > 0.f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace, scale);
            } else {
                // The child keeps its size and is aligned within its cell: a child of 80 in a cell
                // of 200 with alignment 0.5 is moved by 60.
                const float offsetInCell = (requiredSpace - AxisValue(child->GetSizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell,
                                  AxisValue(child->GetSizeDelta(), axis), scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.f;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.f) {
        // With no flexible child to take the surplus, the whole block is shifted by the group's
        // alignment instead. Padding is removed from the total because GetStartOffset is given the
        // space of the children alone, as in the branch above.
        if (GetTotalFlexibleSize(axis) == 0.f) {
            const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else {
            // Surplus per unit of flexibility: a size of 400 with 300 preferred and a flexible
            // total of 2 gives 50 per unit.
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.f;
    // Equal totals would divide by zero. Otherwise this is how far the group lies between its
    // minimum and preferred size: 200 between 100 and 300 gives 0.5, so a child with minimum 20
    // and preferred 60 gets 40. Below the minimum it stays 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.f, 1.f);
    }
    for (int i = start; i != end; i += step) {
        RectTransform* child = children[static_cast<size_t>(i)];
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        GetChildSizes(child, axis, controlSize, childForceExpand, min, preferred, flexible);
        const float scale = useScale ? AxisValue(child->GetLocalScale(), axis) : 1.f;
        float childSize = min + (preferred - min) * minMaxLerp;
        // The multiplier is above zero only when there is surplus, so flexible growth starts from
        // the preferred size.
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float own = AxisValue(child->GetSizeDelta(), axis);
            const float offsetInCell = (childSize - own) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, own, scale);
        }
        // Child sizes here are unscaled while the stored totals include the scale, so it is
        // applied to the advance: a child of 50 at scale 2 with spacing 10 moves the next one by
        // 110. The advance uses the cell size, even when an uncontrolled child fills less of it.
        pos += childSize * scale + m_Spacing;
    }
}

}  // namespace Engine
